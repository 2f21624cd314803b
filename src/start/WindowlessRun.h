#pragma once
// A run of a window program that shows nothing on a screen: --help, --version, or a picture of the window
// saved as a file. Such a run must work where no display is (over SSH, in a script, on a build machine), and
// a picture must not flash a window on the user's desktop.

#include <QCommandLineParser>
#include <QStringList>

namespace qel::start {

// Before the application object exists: when the command line asks for a windowless run (help, version, or
// one of windowlessOptions), Qt is told to use its offscreen platform. A platform named with -platform stays.
// The parser must hold every option of the program; the command line is parsed again once the application
// exists, and its errors are reported then.
void useOffscreenPlatformWhenWindowless(int argc, char** argv, QCommandLineParser& parser,
                                        const QStringList& windowlessOptions);

} // namespace qel::start
