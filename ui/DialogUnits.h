#pragma once
#include <QFont>
#include <QRect>

#include "ui/ControlIds.h"

class QWidget;

// Windows MulDiv: a * b / c with a 64-bit product, rounded to the nearest
// integer, halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

// Dialog templates place controls in dialog units: a quarter of the dialog
// font's average character width across, an eighth of its height down.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    int X(int units) const { return MulDiv(units, m_baseX, 4); }
    int Y(int units) const { return MulDiv(units, m_baseY, 8); }
    QRect ToPixels(int x, int y, int width, int height) const;

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

private:
    int m_baseX;
    int m_baseY;
};

// The dialog font: 8-point, as the templates say, in the desktop's family.
QFont MakeDialogFont();

// Controls keep the numbers of their templates: the object name is the number
// and the property "controlId" holds it, so windows and tests can find them.
void SetControlId(QWidget* control, int id);
int GetControlId(const QWidget* control);
QWidget* FindControl(const QWidget* root, int id);

template <class T>
T* FindControlAs(const QWidget* root, int id)
{
    return qobject_cast<T*>(FindControl(root, id));
}
