/*
 * Paints a round lamp whose colour follows one on/off flag. SwitchOn and the blink timer both
 * change that flag and repaint at once. SetBlink starts and stops the timer, whose id is 0 while
 * nothing blinks.
 */
#include "ui/DynamicLED.h"

#include <QPainter>
#include <QTimerEvent>

CDynamicLED::CDynamicLED(QWidget* parent)
    : QWidget(parent)
    , m_crOn(255, 0, 0)
    , m_crOff(100, 40, 40)
{
}

CDynamicLED::~CDynamicLED()
{
    if (m_nTimerId)
        killTimer(m_nTimerId);
}

void CDynamicLED::SetOnOffColors(const QColor& on, const QColor& off)
{
    m_crOn = on;
    m_crOff = off;
}

void CDynamicLED::SetBlink(int milliseconds)
{
    if (m_nTimerId) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
    if (milliseconds > 0)
        m_nTimerId = startTimer(milliseconds);
}

// Leaves a running blink alone, so the next tick flips the state set here.
void CDynamicLED::SwitchOn(bool on)
{
    m_bOn = on;
    repaint();
}

void CDynamicLED::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    m_bOn = !m_bOn;
    repaint();
}

void CDynamicLED::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = m_bOn ? m_crOn : m_crOff;
    // Half a pixel in, so that a 1-pixel pen centred on the ellipse stays inside the widget.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    painter.drawEllipse(r);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(128, 128, 128), 2));
    painter.drawEllipse(r);
    painter.setPen(QPen(QColor(192, 192, 192), 1));
    painter.drawEllipse(r);

    // A highlight on the lower right of the rim, from straight down to the
    // upper right, counter-clockwise.
    painter.setPen(QPen(Qt::white, 1));
    // Angles are in sixteenths of a degree: from -90, sweeping 135, to 45.
    painter.drawArc(r, -90 * 16, 135 * 16);

    // A glint at the upper left, two pixels across.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(4, 4, 2, 2));
}
