/*
 * A label that keeps its two colours as members and writes both into its palette whenever one
 * changes.
 */
#include "ui/ColorStatic.h"

CColorStatic::CColorStatic(QWidget* parent)
    : QLabel(parent)
    , m_crBkColor(palette().color(QPalette::Button))
    , m_crTextColor(0, 0, 0)
{
    // Without this the label would not paint its Window colour.
    setAutoFillBackground(true);
    ApplyColours();
}

void CColorStatic::SetBkColor(const QColor& colour)
{
    m_crBkColor = colour;
    ApplyColours();
    repaint();
}

void CColorStatic::SetTextColor(const QColor& colour)
{
    m_crTextColor = colour;
    ApplyColours();
    repaint();
}

void CColorStatic::ApplyColours()
{
    // Starts from the current palette, so other roles keep their colours.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, m_crBkColor);
    colours.setColor(QPalette::WindowText, m_crTextColor);
    setPalette(colours);
}
