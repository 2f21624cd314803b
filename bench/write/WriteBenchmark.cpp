// Writes a complete configuration to an emulated "QEL4M v.4005" (1 ms turnaround) through the loader's
// control and the real link, and reads it out again through the controller. Each figure is printed
// against its protocol floor: 4 ms pacing per report, plus the pauses the write sequence specifies.
//
//   bench_write [--runs N] [--product TEXT] [--turnaround MS]

#include "ConfigModel.h"
#include "EventLoopWait.h"
#include "LoaderController.h"
#include "ModuleEmulator.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"
#include "WriteSequences.h"

#include "BenchSupport.h"
#include "FullWriteConfiguration.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// A LoaderUi that answers no prompt. Password and text requests return nothing, and progress, lock
// and work-mode updates are ignored. Only messages are printed, to stderr, so a failing run shows
// the controller's reason.
class SilentUi : public qel::loader::LoaderUi
{
public:
    std::optional<QByteArray> askPassword() override { return std::nullopt; }
    std::optional<QByteArray> askText(const QString&, const QString&, const QByteArray&) override
    {
        return std::nullopt;
    }
    void showProgress(qel::loader::ProgressKind) override {}
    void closeProgress() override {}
    void showMessage(qel::loader::MessageKind, int, const QString& text) override
    {
        std::fprintf(stderr, "bench_write: message: %s\n", qPrintable(text));
    }
    void applyLockState(bool, bool) override {}
    void applyWorkMode() override {}
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bench::BenchOptions parsed = bench::parseOptions(app.arguments(), 3);
    const int runs = parsed.runs;
    const qel::emu::EmulatorOptions& options = parsed.emulator;

    qel::emu::ModuleEmulator emulator(options);
    qel::config::ConfigModel model;
    SilentUi ui;
    qel::loader::LoaderOptions loaderOptions;
    loaderOptions.writableDir = QDir::tempPath();
    loaderOptions.text = qel::loader::LoaderText::plain();
    // The controller gets a virtual bus over the emulator, so every report passes through the real
    // link to the emulated module.
    qel::loader::LoaderController controller(new qel::VirtualHidBus(&emulator), &model, &ui, loaderOptions);
    qel::TQEL2* link = controller.link();

    int completed = 0;
    int finished = 0;
    bool writeOk = true;
    QElapsedTimer readClock;
    double readSeconds = 0;
    // readClock restarts at each read-out start, and its time is added at each completion, so
    // readSeconds sums only the read-outs themselves.
    QObject::connect(&controller, &qel::loader::LoaderController::readOutStarted, [&] { readClock.start(); });
    QObject::connect(&controller, &qel::loader::LoaderController::readOutCompleted, [&] {
        readSeconds += readClock.nsecsElapsed() / 1e9;
        ++completed;
    });
    // writeOk stays false once any sequence fails. finished counts every sequence, whether it
    // succeeded or not.
    QObject::connect(&controller, &qel::loader::LoaderController::sequenceFinished, [&](bool ok, const QString&) {
        writeOk = writeOk && ok;
        ++finished;
    });
    int items = 0;
    // Counts every decoded answer on the link from the start. Its value after the first read-out
    // is used as the item count of one read-out.
    QObject::connect(link, &qel::TQEL2::answerDecoded, &controller, [&] { ++items; });

    // No call here starts this read-out; the wait relies on the controller reading out on its own
    // after connecting. Its time is dropped below.
    if (!qel::runEventLoopUntil([&] { return completed == 1; }, 30000)) {
        std::fprintf(stderr, "bench_write: the first read-out did not complete\n");
        return 2;
    }
    const int itemsPerReadOut = items;
    // Discards the first read-out's time, so readSeconds holds only the read-backs, one per run.
    readSeconds = 0;

    double writeSeconds = 0;
    bench::WriteFloor floor;
    for (int run = 0; run < runs; ++run) {
        // Each run refills the model, shows user 0 and marks a template loaded before sending.
        // floor is recomputed from the link's firmware version on each run, so the printed floor
        // is the last run's.
        bench::fillForFullWrite(model);
        controller.userPanel().showUser(0);
        controller.markTemplateLoaded();
        floor = bench::fullWriteFloor(link->firmwareVersion());
        const int readsBefore = completed;
        QElapsedTimer clock;
        clock.start();
        if (!controller.sendToModule()) {
            std::fprintf(stderr, "bench_write: the write did not start\n");
            return 2;
        }
        // Waits for this run's sequenceFinished. A timeout, or any failed sequence so far, exits
        // with 2.
        if (!qel::runEventLoopUntil([&] { return finished == run + 1; }, 60000) || !writeOk) {
            std::fprintf(stderr, "bench_write: write %d failed\n", run + 1);
            return 2;
        }
        // Write time spans only from sendToModule to sequenceFinished; the read-back wait that
        // follows is not included.
        writeSeconds += clock.nsecsElapsed() / 1e9;
        // The write arms the read-back through the controller: a read-out of its own.
        if (!qel::runEventLoopUntil([&] { return completed == readsBefore + 1; }, 60000)) {
            std::fprintf(stderr, "bench_write: read-back %d failed\n", run + 1);
            return 2;
        }
    }
    // For example, runs of 4.2, 4.0 and 4.1 s give 4.1 s. With 900 reports and 400 ms of pauses
    // the floor is 3.6 + 0.4 = 4.0 s, and the ratio is 1.025.
    const double write = writeSeconds / runs;
    std::printf("write: %d reports, %.3f s, floor %.3f s, ratio %.3f (%d reports x 4 ms + %d ms pauses; mean of %d "
                "runs, turnaround %d ms)\n",
                floor.reports, write, floor.seconds(), write / floor.seconds(), floor.reports, floor.pauseMs, runs,
                options.turnaroundMs);
    const double read = readSeconds / runs;
    // Every read-back is measured against the first read-out's item count.
    const double readFloor = itemsPerReadOut * bench::PacingSeconds;
    std::printf("readout through the controller: %d items, %.3f s, floor %.3f s, ratio %.3f (mean of %d runs)\n",
                itemsPerReadOut, read, readFloor, read / readFloor, runs);
    // Printed as the emulator counted it, over the whole process, including the first read-out.
    std::printf("emulator: %d writes while busy\n", emulator.counters().writesWhileBusy);
    return 0;
}
