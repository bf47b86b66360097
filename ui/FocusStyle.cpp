/*
 * Draws each control in the wrapped style and adds a dotted ring to a focused push button.
 */
#include "ui/FocusStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

void CFocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1.5, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
    painter->restore();
}

// Passes the style's name, not the object: setStyle deletes the application's old style, so the
// proxy must create a base of its own.
void InstallFocusStyle() { QApplication::setStyle(new CFocusStyle(QApplication::style()->name())); }
