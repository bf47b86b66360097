#include "ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
// The frame the window manager adds is not known before the window is
// shown: room for a title bar.
constexpr int kTitleBar = 32;
} // namespace

void FitOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry().adjusted(0, kTitleBar, 0, 0);
    const QSize size = window->size().boundedTo(area.size()).expandedTo(window->minimumSize());
    window->resize(size);
    const int x = std::clamp(window->x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int y = std::clamp(window->y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    window->move(x, y);
}
