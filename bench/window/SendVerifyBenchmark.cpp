// The loader's window on an emulated "QEL4M v.4005": the time from "Send data to Module" to the verification
// shown for a full write (the write, the read-back it arms and the comparison), as a ratio to the protocol
// floor of the two: 4 ms pacing per report plus the write sequence's pauses, and 4 ms per read-out request
// (goal: 1.1 or less).
//
//   bench_send_verify [--runs N] [--product TEXT] [--turnaround MS]

#include "BenchSupport.h"
#include "EventLoopWait.h"
#include "FullWriteConfiguration.h"
#include "HeadlessSession.h"
#include "MainWindow.h"
#include "ModuleEmulator.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"
#include "WizardSheet.h"
#include "WriteCheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const bench::BenchOptions parsed = bench::parseOptions(app.arguments(), 3);

    QTemporaryDir dir;
    // The list of changes before the write is a person's pause, not the program's: it is switched off.
    QFile settings(dir.filePath(QStringLiteral("Settings.ini")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[Settings]\r\nShowChanges=0\r\n") < 0)
        return 2;
    settings.close();
    qel::emu::ModuleEmulator emulator(parsed.emulator);
    qel::ui::MainWindowOptions o;
    o.loader.writableDir = dir.path();
    o.loader.settingsFile = settings.fileName();
    o.languageFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt");
    o.cidFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt");
    o.manualsDir = dir.filePath(QStringLiteral("Manuals"));
    o.programDir = dir.path();
    qel::ui::MainWindow window(new qel::VirtualHidBus(&emulator), o);
    int readOuts = 0;
    int verified = 0;
    bool allVerified = true;
    QObject::connect(&window.controller(), &qel::loader::LoaderController::readOutCompleted, &window,
                     [&] { ++readOuts; });
    // Connected after the window's own handler: the verification is on the screen when this runs.
    QObject::connect(&window.writeCheck(), &qel::loader::WriteCheck::verified, &window,
                     [&](const qel::loader::Verification& v) {
                         allVerified = allVerified && v.ok();
                         ++verified;
                     });
    window.show();
    if (!qel::runEventLoopUntil([&] { return readOuts > 0; }, 30000)) {
        std::fprintf(stderr, "bench_send_verify: the read-out did not complete\n");
        return 2;
    }
    const int firmware = window.controller().link()->firmwareVersion();
    const bench::WriteFloor write = bench::fullWriteFloor(firmware);
    const int reports = write.reports;
    const double writeFloor = write.seconds();
    const int items = qel::loader::HeadlessSession::readOutItemCount(firmware);
    const double readFloor = items * bench::PacingSeconds;

    QList<double> times;
    for (int run = 0; run < parsed.runs; ++run) {
        bench::fillForFullWrite(window.model());
        window.controller().markTemplateLoaded();
        window.openConfiguration();
        QElapsedTimer clock;
        clock.start();
        window.wizard()->sendButton()->click();
        if (!qel::runEventLoopUntil([&] { return verified == run + 1; }, 60000)) {
            std::fprintf(stderr, "bench_send_verify: run %d showed no verification\n", run + 1);
            return 2;
        }
        times << clock.nsecsElapsed() / 1e9;
    }
    if (!allVerified) {
        std::fprintf(stderr, "bench_send_verify: a verification found differences\n");
        return 2;
    }
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    const double floor = writeFloor + readFloor;
    std::printf("send to verification shown: %.3f s (median of %d), floor %.3f s (write %d reports %.3f s, "
                "read-back %d items %.3f s), ratio %.3f (goal 1.10 or less; turnaround %d ms)\n",
                median, int(times.size()), floor, reports, writeFloor, items, readFloor, median / floor,
                parsed.emulator.turnaroundMs);
    return 0;
}
