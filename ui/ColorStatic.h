#pragma once
#include <QColor>
#include <QLabel>

// A static text with its own background and text colours.
class CColorStatic : public QLabel {
    Q_OBJECT
public:
    explicit CColorStatic(QWidget* parent = nullptr);

    void SetBkColor(const QColor& colour);
    void SetTextColor(const QColor& colour);
    QColor GetBkColor() const { return m_crBkColor; }
    QColor GetTextColor() const { return m_crTextColor; }

private:
    void ApplyColours();

    QColor m_crBkColor;
    QColor m_crTextColor;
};
