#pragma once
#include <QProxyStyle>

// The desktop's style, with a keyboard focus on a push button that can be
// told from the default button's frame (many styles draw both alike): a
// dotted ring inside the focused button.
class CFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Puts it over the application's current style.
void InstallFocusStyle();
