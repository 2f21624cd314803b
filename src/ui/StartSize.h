#pragma once
// The window's size at start, from the screen area it may take. The pages are laid out for a client area of
// 904 x 644; a screen too low for that keeps the "Wizard" buttons in view and lets each page's content
// scroll instead, and a screen too narrow scrolls the window sideways.

#include <QSize>

namespace qel::ui {

struct StartSize
{
    static constexpr int ClientWidth = 904;
    static constexpr int ClientHeight = 644;
    // Screens lower or narrower than these get the small-screen rules.
    static constexpr int LowScreen = 700;
    static constexpr int NarrowScreen = 920;

    QSize client;         // the window's size without its frame
    QSize contentMinimum; // the window's content scrolls when the window is smaller than this
    bool low = false;
    bool narrow = false;

    // The size for a screen that holds the whole window.
    static StartSize full();
    // available: the part of the screen a window may take (the screen without its panels).
    static StartSize forScreen(const QSize& available);
};

} // namespace qel::ui
