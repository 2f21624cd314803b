// A bench of ten emulated modules (qel-emulator --listen processes, 1 ms turnaround) provisioned at once by
// qelctl provision, against one module alone: each port has its own link and its own 4 ms pacing, so ten
// modules should take about the time of one. The figure is the ratio of the two times, measured in one run
// (goal: 1.3 or less).
//
//   bench_provision [--runs N] [--modules N]

#include "CommandTable.h"
#include "ConfigModel.h"
#include "LoaderSettings.h"
#include "TemplateFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using qel::config::ConfigItem;

constexpr int StartWaitMs = 5000;

struct Bench
{
    QTemporaryDir dir;
    QString templatePath;

    Bench()
    {
        qel::config::ConfigModel m;
        m.context().setFirmwareVersion(4005);
        m.setText(ConfigItem::AccessPin, "1234");
        m.setText(ConfigItem::Apn, "internet");
        m.setText(ConfigItem::OwnerName, "Bench");
        for (int i = 0; i < 4; ++i)
            m.setPhoneEntry(i, {"3706000000" + QByteArray::number(i), 0x41, 0x01});
        templatePath = dir.filePath(QStringLiteral("bench.tpl"));
        qel::config::TemplateFile::save(
            templatePath, m, "English",
            qel::config::LoaderSettings::defaultValue(qel::config::Setting::TemplatePassPhrase));
    }

    // Seconds to provision n modules plugged at once, or a negative value when the run failed.
    double provision(int n, int run)
    {
        std::vector<std::unique_ptr<QProcess>> modules;
        QStringList args{QStringLiteral("provision"),
                         templatePath,
                         QStringLiteral("--count"),
                         QString::number(n),
                         QStringLiteral("--data=" QEL_DATA_SOURCE_DIR),
                         QStringLiteral("--settings=") + dir.filePath(QStringLiteral("Settings.ini")),
                         QStringLiteral("--writable=") + dir.path()};
        for (int i = 0; i < n; ++i) {
            const QString socket = dir.filePath(QStringLiteral("r%1-port%2.sock").arg(run).arg(i + 1));
            auto module = std::make_unique<QProcess>();
            module->start(QStringLiteral(QEL_BIN_DIR "/qel-emulator"),
                          {QStringLiteral("--listen"), socket, QStringLiteral("--serial"),
                           QStringLiteral("BENCH%1").arg(i + 1, 4, 10, QLatin1Char('0'))});
            modules.push_back(std::move(module));
            args << QStringLiteral("--hid-socket") << socket;
            QElapsedTimer started;
            started.start();
            while (!QFileInfo::exists(socket) && started.elapsed() < StartWaitMs)
                QThread::msleep(5);
        }
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QElapsedTimer clock;
        clock.start();
        const int code = qelctl::run(args, outStream, errStream);
        const double seconds = clock.nsecsElapsed() / 1e9;
        for (auto& module : modules) {
            module->terminate();
            module->waitForFinished();
        }
        if (code != 0) {
            std::fprintf(stderr, "bench_provision: %d modules: exit %d\n%s%s", n, code, qPrintable(out),
                         qPrintable(err));
            return -1;
        }
        return seconds;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    int runs = 3;
    int many = 10;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--modules"))
            many = std::max(2, args[i + 1].toInt());
    }
    Bench bench;
    double one = 1e9;
    double all = 1e9;
    for (int run = 0; run < runs; ++run) {
        const double a = bench.provision(1, 2 * run);
        const double b = bench.provision(many, 2 * run + 1);
        if (a < 0 || b < 0)
            return 1;
        one = std::min(one, a);
        all = std::min(all, b);
    }
    std::printf("provision: 1 module %.3f s, %d modules at once %.3f s (best of %d): ratio %.2f (goal 1.30 or less)\n",
                one, many, all, runs, all / one);
    return 0;
}
