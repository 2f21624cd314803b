// Reads out an emulated "QEL4M v.4005" (1 ms turnaround) several times through the real link and the
// in-process HID bus, and prints the time against the protocol floor: one 4 ms pacing tick per request.
//
//   bench_readout [--runs N] [--product TEXT] [--turnaround MS]

#include "AnswerBinding.h"
#include "EventLoopWait.h"
#include "ModuleEmulator.h"
#include "TQEL2.h"
#include "VirtualHidBus.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bench::BenchOptions parsed = bench::parseOptions(app.arguments(), 5);
    const int runs = parsed.runs;
    const qel::emu::EmulatorOptions& options = parsed.emulator;

    qel::emu::ModuleEmulator emulator(options);
    qel::TQEL2 link(new qel::VirtualHidBus(&emulator));
    QObject sink;
    qel::bindEveryAnswer(link, &sink);
    int items = 0;
    QObject::connect(&link, &qel::TQEL2::answerDecoded, &sink, [&] { ++items; });

    if (!qel::runEventLoopUntil([&] { return link.isConnected(); }, 5000)) {
        std::fprintf(stderr, "bench_readout: the emulated module did not connect\n");
        return 2;
    }
    qel::runEventLoopFor(50); // let the first status report arrive

    double total = 0;
    int itemsPerRun = 0;
    for (int run = 0; run < runs; ++run) {
        items = 0;
        QElapsedTimer clock;
        clock.start();
        link.startReadOut();
        if (!qel::runEventLoopUntil([&] { return !link.readOutActive() || link.readOutFailed(); }, 30000) ||
            link.readOutFailed()) {
            std::fprintf(stderr, "bench_readout: read-out %d failed after %d items\n", run + 1, items);
            return 2;
        }
        total += clock.nsecsElapsed() / 1e9;
        itemsPerRun = items;
    }
    const double seconds = total / runs;
    const double floor = itemsPerRun * bench::PacingSeconds;
    std::printf("readout: %d items, %.3f s, floor %.3f s, ratio %.3f (mean of %d runs, turnaround %d ms)\n",
                itemsPerRun, seconds, floor, seconds / floor, runs, options.turnaroundMs);
    return 0;
}
