/*
 * Converts dialog-template units to pixels and tags widgets with numeric ids. CDialogUnits
 * measures its font once, and each conversion scales by the stored bases through MulDiv.
 * SetControlId stores an id twice: FindControl searches by the object name, GetControlId reads the
 * property.
 */
#include "ui/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long long product = static_cast<long long>(a) * b;
    bool negative = (product < 0) != (c < 0);
    // Rounding works on magnitudes: MulDiv(-5, 1, 2) computes (5 + 1) / 2 = 3 and returns -3.
    long long num = product < 0 ? -product : product;
    long long den = c < 0 ? -static_cast<long long>(c) : c;
    long long quotient = (num + den / 2) / den;
    return static_cast<int>(negative ? -quotient : quotient);
}

CDialogUnits::CDialogUnits(const QFont& font)
{
    QFontMetrics metrics(font);
    // The average width as Windows computes it for dialog base units.
    int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Halves with rounding: 338 pixels give 13, then 14 / 2 = 7.
    m_baseX = (alphabet / 26 + 1) / 2;
    m_baseY = metrics.height();
}

QRect CDialogUnits::ToPixels(int x, int y, int width, int height) const
{
    return QRect(X(x), Y(y), X(width), Y(height));
}

QFont MakeDialogFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

void SetControlId(QWidget* control, int id)
{
    control->setObjectName(QString::number(id));
    control->setProperty("controlId", id);
}

int GetControlId(const QWidget* control)
{
    QVariant id = control->property("controlId");
    return id.isValid() ? id.toInt() : 0;
}

QWidget* FindControl(const QWidget* root, int id)
{
    return root->findChild<QWidget*>(QString::number(id));
}
