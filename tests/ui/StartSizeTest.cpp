// The window's start size from the screen area it may take.
#include "StartSize.h"

#include <gtest/gtest.h>

using qel::ui::StartSize;

namespace {

// Room the window's frame takes on the screen beside its client area.
constexpr int FrameRoom = 40;

struct Case
{
    const char* name;
    QSize available;
    QSize client;
    int contentMinimumHeight;
};

const Case Cases[] = {
    {"a large screen holds the whole window", {1920, 1080}, {904, 644}, 584},
    {"the thresholds themselves are not small", {920, 700}, {904, 644}, 584},
    // Lower than 700: room for a vertical bar, the height of the screen, the pages scroll inside.
    {"a netbook's 1024 x 540", {1024, 540}, {924, 500}, 300},
    {"1024 x 600", {1024, 600}, {924, 560}, 300},
    {"699 high is low", {1280, 699}, {924, 659}, 300},
    // Narrower than 920: the width of the screen, room for a horizontal bar.
    {"a narrow, high screen", {800, 1000}, {780, 664}, 584},
    {"narrow and low", {800, 600}, {780, 560}, 300},
    // A screen too low for anything still gets a window its content can be scrolled in.
    {"tiny", {640, 320}, {620, 300}, 300},
};

} // namespace

TEST(StartSize, FollowsTheScreenItIsGiven)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const StartSize size = StartSize::forScreen(c.available);
        EXPECT_EQ(size.client, c.client);
        EXPECT_EQ(size.contentMinimum.height(), c.contentMinimumHeight);
        // The content keeps its full width: a narrow screen scrolls it sideways.
        EXPECT_EQ(size.contentMinimum.width(), 884);
        if (c.available.height() >= 400) {
            EXPECT_LE(size.client.height() + FrameRoom, c.available.height()) << "the window fits the screen";
            EXPECT_LE(size.client.width(), c.available.width());
        }
    }
}

TEST(StartSize, AFullScreenIsTheNormalWindow)
{
    const StartSize full = StartSize::full();
    EXPECT_EQ(full.client, QSize(StartSize::ClientWidth, StartSize::ClientHeight));
    EXPECT_FALSE(full.low);
    EXPECT_FALSE(full.narrow);
    EXPECT_EQ(StartSize::forScreen({2560, 1440}).client, full.client);
}
