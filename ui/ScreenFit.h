#pragma once

class QWidget;

// Keeps a top-level window within the available area of its screen (the
// screen it is on, else the primary one): no larger than the area, and
// moved inside it. Whatever the desktop's scale, no title bar or button
// ends up out of reach.
void FitOnScreen(QWidget* window);
