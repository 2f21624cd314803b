#include "StartSize.h"

#include <algorithm>

namespace qel::ui {

namespace {

// Room for a scroll bar beside or below the content.
constexpr int ScrollBarRoom = 20;
// The window's title bar and frame, which the client area leaves on the screen.
constexpr int FrameRoom = 40;
// Below this the pages cannot show their header, a few rows and the buttons; the window then scrolls.
constexpr int SmallestContentHeight = 300;
// The normal content: the client area less the status bar and the window's margins.
constexpr QSize NormalContent{StartSize::ClientWidth - 20, StartSize::ClientHeight - 60};

} // namespace

StartSize StartSize::full()
{
    StartSize size;
    size.client = QSize(ClientWidth, ClientHeight);
    size.contentMinimum = NormalContent;
    return size;
}

StartSize StartSize::forScreen(const QSize& available)
{
    StartSize size = full();
    size.low = available.height() < LowScreen;
    size.narrow = available.width() < NarrowScreen;
    if (size.low) {
        // The window fits the screen's height; the pages' own scroll areas take up what does not fit, so
        // the buttons below them stay in view.
        size.client.rwidth() += ScrollBarRoom;
        size.client.setHeight(std::max(SmallestContentHeight, available.height() - FrameRoom));
        size.contentMinimum.setHeight(SmallestContentHeight);
    }
    if (size.narrow) {
        if (!size.low)
            size.client.setHeight(std::min(size.client.height() + ScrollBarRoom, available.height() - FrameRoom));
        size.client.setWidth(std::max(1, available.width() - ScrollBarRoom));
    }
    return size;
}

} // namespace qel::ui
