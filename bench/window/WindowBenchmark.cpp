// The loader's window on an emulated "QEL4M v.4005": (a) the time from the start of the process to the
// read-out applied to the window, as a ratio to the read-out's protocol floor (one 4 ms pacing tick per
// request); (b) the median time of one language switch with every page built; (c) the resident memory after
// the read-out.
//
//   bench_window [--runs N]   (N language switches, default 21)

#include "BenchSupport.h"
#include "EventLoopWait.h"
#include "HeadlessSession.h"
#include "LanguageContext.h"
#include "LanguageSwitch.h"
#include "MainScreen.h"
#include "MainWindow.h"
#include "ModuleEmulator.h"
#include "VirtualHidBus.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Finds the VmRSS line of /proc/self/status and returns its number, which the kernel gives in kB.
// Returns -1 when the file cannot be opened or has no such line, so the memory figure then prints
// as a negative value.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Started before anything else, so every printed time counts from process start, including the
    // QApplication and the window's construction.
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Keeps any platform the caller chose and otherwise sets offscreen, before QApplication reads
    // it, so the window can be built without a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const bench::BenchOptions parsed = bench::parseOptions(app.arguments(), 21);

    QTemporaryDir dir;
    qel::emu::ModuleEmulator emulator(parsed.emulator);
    qel::ui::MainWindowOptions o;
    o.loader.writableDir = dir.path();
    o.loader.settingsFile = dir.filePath(QStringLiteral("Settings.ini"));
    o.languageFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt");
    o.cidFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt");
    o.manualsDir = dir.filePath(QStringLiteral("Manuals"));
    qel::ui::MainWindow window(new qel::VirtualHidBus(&emulator), o);
    // Counts readOutCompleted emissions; the wait below ends at the first one.
    QSignalSpy readOuts(&window.controller(), &qel::loader::LoaderController::readOutCompleted);
    double connectedAt = 0;
    double readOutStartedAt = 0;
    QObject::connect(&window.controller(), &qel::loader::LoaderController::connected, &window,
                     [&] { connectedAt = sinceStart.nsecsElapsed() / 1e9; });
    QObject::connect(&window.controller(), &qel::loader::LoaderController::readOutStarted, &window,
                     [&] { readOutStartedAt = sinceStart.nsecsElapsed() / 1e9; });
    window.show();
    // If no read-out completes within the limit of 30000, the benchmark prints why and exits with
    // 2, and no figures are printed.
    if (!qel::runEventLoopUntil([&] { return readOuts.count() > 0; }, 30000)) {
        std::fprintf(stderr, "bench_window: the read-out did not complete\n");
        return 2;
    }
    // The end of the measured span is the moment the wait saw the first completed read-out, not
    // the moment the controller emitted it.
    const double started = sinceStart.nsecsElapsed() / 1e9;
    const int items = qel::loader::HeadlessSession::readOutItemCount(4005);
    // With the 4 ms tick, 500 items would give a floor of 2.0 s; a measured 3.0 s would then print
    // a ratio of 1.5.
    const double floor = items * bench::PacingSeconds;
    // Read before any language switch, so the figure reflects memory after the read-out only.
    const long rss = residentKiB();

    QComboBox* list = window.mainScreen()->languageList();
    QList<double> switches;
    for (int i = 0; i < parsed.runs; ++i) {
        // Even runs select Russian and odd runs select English, so each run changes the language.
        // findText returns -1 for a missing text, which clears the selection.
        list->setCurrentIndex(list->findText(i % 2 ? QStringLiteral("English") : QStringLiteral("Russian")));
        QElapsedTimer clock;
        clock.start();
        // Only the switch call is timed; the combo box change before it is outside the clock.
        window.languageSwitch().run(true);
        switches << clock.nsecsElapsed() / 1e6;
    }
    std::sort(switches.begin(), switches.end());
    std::printf("start to read-out applied: %.3f s, floor %.3f s (%d items), ratio %.3f\n", started, floor, items,
                started / floor);
    std::printf("  module connected at %.3f s, read-out started at %.3f s, walk and apply %.3f s\n", connectedAt,
                readOutStartedAt, started - readOutStartedAt);
    // After sorting, index size/2 is the median for an odd count; with the default 21 runs it is
    // element 10. For an even count it is the upper of the two middle values.
    std::printf("language switch: median %.1f ms of %d\n", switches.at(switches.size() / 2), int(switches.size()));
    std::printf("resident memory after the read-out: %.1f MiB\n", rss / 1024.0);
    return 0;
}
