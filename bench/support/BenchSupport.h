#pragma once
// What the module benchmarks share: the emulated module's options from the command line. They wait with the
// programs' own wait (EventLoopWait.h).
//
//   --runs N  --product TEXT  --turnaround MS

#include "EmulatorOptions.h"

#include <QStringList>
#include <algorithm>

namespace bench {

inline constexpr double PacingSeconds = 0.004;

struct BenchOptions
{
    int runs;
    qel::emu::EmulatorOptions emulator;
};

inline BenchOptions parseOptions(const QStringList& args, int defaultRuns)
{
    BenchOptions o{defaultRuns, {}};
    o.emulator.product = QStringLiteral("QEL4M v.4005");
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--runs"))
            o.runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--product"))
            o.emulator.product = args[i + 1];
        else if (args[i] == QLatin1String("--turnaround"))
            o.emulator.turnaroundMs = args[i + 1].toInt();
    }
    return o;
}

} // namespace bench
