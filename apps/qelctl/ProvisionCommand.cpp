/*
 * Runs the provision command: run() checks the options, reads and hashes the template, then starts
 * one thread per port, and each thread runs provisionPort over its own DeviceSession. All threads
 * share one Run, whose mutex guards the tally, the in-flight count, each port's record and flags,
 * and every write to the streams, so lines from different ports and the status rows never
 * interleave. A port's attempt is closed by finish(), which appends the CSV record, prints a text
 * or JSON line and updates the tally; the port's open flag turns any later finish for the same
 * attempt into a no-op. Meanwhile the main thread spins an event loop that redraws the board and,
 * on USB, starts a port for each newly arrived module, until the threads are done.
 */
#include "ProvisionCommand.h"

#include "Counted.h"
#include "EventLoopWait.h"
#include "HidSocketBus.h"
#include "HidapiBus.h"
#include "InterruptWatch.h"
#include "JsonOption.h"
#include "PrintableText.h"
#include "ProvisionLog.h"
#include "ProvisionTally.h"
#include "StatusBoard.h"
#include "TQEL2.h"
#include "VerificationReport.h"
#include "protocol/HidFraming.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <list>
#include <unistd.h>

namespace qelctl {

namespace {

// How often the waits for a module and for its removal look whether an interrupt came.
constexpr int LookMs = 200;

// A function-local static, so that the same option object is registered in addOptions and queried
// with isSet or value in run().
const QCommandLineOption& logOption()
{
    static const QCommandLineOption option(
        QStringLiteral("log"),
        QStringLiteral("append one CSV line per module attempt to FILE (time, product, serial, firmware, template "
                       "SHA-256, result, differences, detail: the differing items, how far an incomplete attempt "
                       "got, or why one failed)"),
        QStringLiteral("FILE"));
    return option;
}

const QCommandLineOption& countOption()
{
    static const QCommandLineOption option(
        QStringLiteral("count"),
        QStringLiteral("stop after N modules programmed, verified or found to differ (default: "
                       "until interrupted)"),
        QStringLiteral("N"));
    return option;
}

const QCommandLineOption& jsonLinesOption()
{
    static const QCommandLineOption option(
        QStringLiteral("json"),
        QStringLiteral("print one JSON line per module attempt (module, result, differences) on standard output; "
                       "the prompts go to standard error"));
    return option;
}

// For example, 1 gives "1 difference", while 0 and 3 give "0 differences" and "3 differences".
QString differenceCount(int n)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? QStringLiteral("difference") : QStringLiteral("differences"));
}

// A test's hook runs on the main thread, where the test's objects live; a port's thread waits for it.
void callHook(const std::function<void()>& hook)
{
    // Outside tests every hook is empty, so nothing is called.
    if (!hook)
        return;
    // On the main thread the hook is called directly, because a blocking queued call to the
    // thread's own event loop would never return. From a port thread the call blocks until the
    // main thread's loop, which run() keeps spinning, has run the hook.
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        hook();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), hook, Qt::BlockingQueuedConnection);
}

// How often the status rows are drawn again.
constexpr int BoardRedrawMs = 250;

} // namespace

// One process-wide set of hooks, which tests fill in before run().
ProvisionCommand::Hooks& ProvisionCommand::hooks()
{
    static Hooks h;
    return h;
}

void ProvisionCommand::addOptions(QCommandLineParser& parser) const
{
    // The exit codes in this help match run()'s returns: interrupts, log failures and failed or
    // incomplete modules all end as DeviceOrFileError, and mismatches come from the tally's exit
    // code.
    parser.addPositionalArgument(
        QStringLiteral("TEMPLATE"),
        QStringLiteral("the template to write (.tpl). Ctrl+C lets the writes in progress finish and "
                       "ends with exit code 2; a second Ctrl+C ends at once, the modules being written logged as "
                       "incomplete. Exit codes: 0 every module verified, 1 usage, 2 a module failed or was left "
                       "incomplete (pulled before its verification), a device or file error, or interrupted, 3 a "
                       "module differs."));
    parser.addOption(logOption());
    parser.addOption(countOption());
    parser.addOption(clearUnusedOption());
    parser.addOption(jsonLinesOption());
    addJobOptions(parser);
}

// One provisioning run, shared by its ports' threads. Everything below the mutex is guarded by it, and so is
// every write to the run's streams.
struct ProvisionCommand::Run
{
    Run(const QCommandLineParser& o, QTextStream& output, QTextStream& errors, bool jsonLines)
        : options(o), out(output), err(errors), talk(jsonLines ? errors : output), json(jsonLines)
    {
    }
    const QCommandLineParser& options;
    QTextStream& out;
    QTextStream& err;
    QTextStream& talk; // prompts: with --json standard output carries only the modules' lines
    const bool json;
    QList<QByteArray> lines;
    QList<QByteArray> keys;
    QString templatePath;
    QString sha256;
    QString logPath;
    DeviceOptions device;
    // 0 means no limit, which is the case when --count is not given; run() rejects any given value
    // below 1.
    int count = 0;
    bool clearUnused = false;
    bool severalPorts = false;
    std::unique_ptr<StatusBoard> board; // on a terminal
    // Atomic because the interrupt callback writes it under the mutex, while the port threads also
    // read it without the mutex after reading and after writing.
    std::atomic_int interrupts{0};

    QMutex mutex;
    ProvisionTally tally;
    // Raised when a port claims a module and lowered in finish, so programmed() + inFlight bounds
    // how many attempts could still reach --count.
    int inFlight = 0; // attempts under way, which --count may yet count
    bool logFailed = false;
    // The exit code of a port whose prepare() failed; when it is set, run() returns it instead of
    // the tally's code and prints no summary.
    int setupFailure = Success;

    // Under the mutex: more modules are to be programmed.
    bool more() const { return interrupts == 0 && (count == 0 || tally.programmed() < count); }
    // Writes text (whole lines) on a stream, above the status rows.
    void say(QTextStream& stream, const QString& text)
    {
        QMutexLocker lock(&mutex);
        sayLocked(stream, text);
    }
    // The caller holds the mutex. The board is erased, the text written and flushed, and the board
    // drawn again, so the text ends up above the rows; the board itself is always drawn on err,
    // even when the text goes to out.
    void sayLocked(QTextStream& stream, const QString& text)
    {
        if (board)
            board->erase(err);
        stream << text;
        stream.flush();
        if (board)
            board->draw(err);
    }
};

// One port of the bench: a hid-socket path, a module's HID device path on USB, or the emulated module.
struct ProvisionCommand::Port
{
    // At most one of socket and usbPath is set; when both are empty, the port is the emulated
    // module.
    QString socket;
    QString usbPath;
    QString name;
    // Stays -1 when there is no status board.
    int row = -1; // on the status board
    std::unique_ptr<QThread> thread;
    // Guarded by the run's mutex.
    ProvisionRecord record;
    bool open = false; // an attempt is under way and not yet logged
    // True from a successful applyTemplate until writeAndVerify returns; the interrupt callback
    // reads it to decide which attempts a second interrupt ends as incomplete.
    bool writing = false;
};

// All the bookkeeping happens under the mutex, in this order: close the attempt, fill in the
// record, tally it, append it to the log, then print it. The hook is called only after the lock is
// released.
void ProvisionCommand::finish(Run& run, Port& port, int resultValue, int differences, const QString& detail,
                              QJsonObject document) const
{
    const auto result = AttemptResult(resultValue);
    ProvisionRecord record;
    {
        QMutexLocker lock(&run.mutex);
        if (!port.open)
            return; // logged already (a second interrupt ended it)
        port.open = false;
        port.writing = false;
        --run.inFlight;
        // The time is stamped when the attempt ends, not when the module arrived.
        port.record.time = QDateTime::currentDateTime();
        port.record.result = ProvisionTally::name(result);
        port.record.differences = differences;
        port.record.detail = detail;
        record = port.record;
        // The tally is keyed by serial, so a later attempt on the same module replaces that
        // serial's result for the exit code.
        run.tally.add(record.serial, result);
        QString error;
        // A failed log write does not stop the run; logFailed later makes run() return
        // DeviceOrFileError.
        if (!run.logPath.isEmpty() && !ProvisionLog::append(run.logPath, record, &error)) {
            run.sayLocked(run.err, label() + QStringLiteral(": ") + error + QLatin1Char('\n'));
            run.logFailed = true;
        }
        QString line;
        // The document already holds the verification report for programmed modules and is empty
        // for failed ones. The common fields are added here, with "port" only when there are
        // several ports, and the compact form keeps it on one line.
        if (run.json) {
            document.insert(QStringLiteral("version"), JsonSchemaVersion);
            document.insert(QStringLiteral("command"), QStringLiteral("provision"));
            document.insert(QStringLiteral("template"), run.templatePath);
            document.insert(QStringLiteral("module"), QJsonObject{{QStringLiteral("product"), record.product},
                                                                  {QStringLiteral("serial"), record.serial},
                                                                  {QStringLiteral("firmware"), record.firmware}});
            if (run.severalPorts)
                document.insert(QStringLiteral("port"), port.name);
            document.insert(QStringLiteral("result"), record.result);
            document.insert(QStringLiteral("detail"), detail);
            line = QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
        } else if (result == AttemptResult::Verified || result == AttemptResult::Mismatch) {
            line = record.serial + QStringLiteral(": ") + record.result + QStringLiteral(", ") +
                   differenceCount(differences) + (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail) +
                   QLatin1Char('\n');
        } else {
            // Failed and incomplete attempts always print their detail, which holds the reason or
            // how far the attempt got.
            line = record.serial + QStringLiteral(": ") + record.result + QStringLiteral(": ") + detail +
                   QLatin1Char('\n');
        }
        if (run.board)
            run.board->setResult(port.row, record.result);
        run.sayLocked(run.out, line);
    }
    const Hooks& h = hooks();
    // Called outside the lock, because a port thread's hook waits for the main thread, and the
    // main thread takes the same mutex to redraw the board.
    callHook(h.attemptEnded ? std::function<void()>([&h, record] { h.attemptEnded(record); })
                            : std::function<void()>());
}

void ProvisionCommand::provisionPort(Run& run, Port& port)
{
    // Each port works on its own copy of the options, aimed at its socket or USB path.
    DeviceOptions device = run.device;
    device.bus.socketPath = port.socket;
    device.bus.usbPath = port.usbPath;
    // What the shared steps write on err, passed on line by line.
    QString errText;
    QTextStream err(&errText);
    // Flushes what the shared steps wrote and hands it to run.err in one locked write, so the text
    // stays together even when several ports write at once.
    const auto forward = [&] {
        err.flush();
        if (!errText.isEmpty())
            run.say(run.err, errText);
        errText.clear();
    };
    const QString prefix = run.severalPorts ? port.name + QStringLiteral(": ") : QString();
    // The session and its link are created on this thread and reused for every module the port
    // sees.
    DeviceSession session(device);
    qel::TQEL2& link = session.link();
    // Removals are counted: an attempt ends incomplete when its module went away since it arrived.
    int removals = 0;
    // The guard lives on this thread, so the slot runs on this thread's event loop. It disconnects
    // when provisionPort returns, before removals goes out of scope.
    QObject guard;
    QObject::connect(&link, &qel::TQEL2::OnDisconnect, &guard, [&removals] { ++removals; });
    const auto going = [&] {
        QMutexLocker lock(&run.mutex);
        return run.more();
    };
    // Does nothing when there is no board.
    const auto step = [&](const QString& what, const QString& progress = {}) {
        if (run.board)
            run.board->setStep(port.row, what, progress);
    };

    // On a terminal: the port's row, or with one port the progress line as the other commands show it.
    qel::loader::HeadlessSession::Progress progress;
    // With a board, progress goes into the port's row as "done/total". With a single port on a
    // terminal, one line is rewritten with \r, and a total of 0 blanks it with 40 spaces.
    // Otherwise no progress is shown.
    if (run.board) {
        progress = [&](const QString& what, int done, int total) {
            step(what, total > 0 ? QStringLiteral("%1/%2").arg(done).arg(total) : QString());
        };
    } else if (isatty(fileno(stderr))) {
        progress = [&](const QString& what, int done, int total) {
            run.say(run.err, total > 0 ? QStringLiteral("\r%1: %2 of %3   ").arg(what).arg(done).arg(total)
                                       : QStringLiteral("\r%1\r").arg(QString(40, QLatin1Char(' '))));
        };
    }
    // Each pass handles one module: prepare a job, wait for the module to arrive, claim a --count
    // slot, read, apply, write and verify, finish, then wait for the module's removal.
    while (going()) {
        int exitCode = Success;
        // A fresh Job for every module, built on the port's existing session.
        std::unique_ptr<Job> job = prepare(run.options, err, &exitCode, &session);
        forward();
        // A setup failure ends the whole run. Raising interrupts to at least 1 makes more() false
        // on every port, and qMax keeps a 2 that is already there.
        if (!job) {
            QMutexLocker lock(&run.mutex);
            run.setupFailure = exitCode;
            run.interrupts = qMax(int(run.interrupts), 1); // the other ports stop too
            return;
        }
        job->loader->setProgress(progress);
        {
            QMutexLocker lock(&run.mutex);
            if (!run.board) {
                // The number this module would get: for example, 3 programmed and 1 in flight on
                // another port gives "waiting for module 5 of 10...".
                const int next = run.tally.programmed() + run.inFlight + 1;
                run.sayLocked(run.talk,
                              prefix + QStringLiteral("waiting for module %1%2...\n")
                                           .arg(next)
                                           .arg(run.count ? QStringLiteral(" of %1").arg(run.count) : QString()));
            }
        }
        step(QStringLiteral("waiting"));
        // A port that cannot carry a module now (a module without access, a peer that is gone) says why once.
        QString unreachable;
        // Wakes every LookMs to check going() and the bus's reason for being unreachable. A reason
        // is printed only when it changes, and an empty one resets it so the same reason can be
        // printed again later.
        while (!link.isConnected() && going()) {
            qel::runEventLoopUntil([&] { return link.isConnected() || !going(); }, LookMs);
            const QString why = link.bus()->unreachable().value_or(QString());
            if (!why.isEmpty() && why != unreachable)
                run.say(run.err, label() + QStringLiteral(": ") + prefix + why + QLatin1Char('\n'));
            unreachable = why;
        }
        // Reached only when more() turned false before any module arrived.
        if (!link.isConnected())
            break;
        // The module is named as it arrived: the link forgets its strings when it goes away.
        ProvisionRecord arrival;
        arrival.product = qel::text::printable(link.productString());
        arrival.serial = qel::text::printable(link.serialString());
        arrival.firmware = link.firmwareVersion();
        arrival.templateSha256 = run.sha256;
        // removed() also counts a disconnect since arrival that was followed by a reconnect,
        // because the removal counter has moved on.
        const int removalsAtArrival = removals;
        const auto removed = [&] { return removals > removalsAtArrival || !link.isConnected(); };
        if (run.board)
            run.board->setModule(port.row, arrival.serial);
        // Under --count a module waits while the attempts under way may still reach the count.
        bool started = false;
        // Waits while the attempts under way could still reach the count. For example, with
        // --count 5, 3 programmed and 2 in flight, 3 + 2 is not below 5, so the module waits until
        // one of them fails (freeing a slot) or succeeds (making more() false).
        while (!started && !removed()) {
            {
                QMutexLocker lock(&run.mutex);
                if (!run.more())
                    break;
                if (run.count == 0 || run.tally.programmed() + run.inFlight < run.count) {
                    ++run.inFlight;
                    port.record = arrival;
                    port.open = true;
                    started = true;
                    if (!run.board && run.severalPorts)
                        run.sayLocked(run.talk, prefix + arrival.serial + QStringLiteral(" arrived\n"));
                }
            }
            if (!started)
                qel::runEventLoopFor(LookMs);
        }
        // An unclaimed module that was pulled sends the port back to wait for the next one;
        // otherwise more() is false and the port stops.
        if (!started) {
            job.reset();
            if (removed())
                continue;
            break;
        }
        // A failure turns into incomplete when the module went away during the attempt.
        const auto failure = [&](const QString& why) {
            finish(run, port, int(removed() ? AttemptResult::Incomplete : AttemptResult::Failed), 0, why, {});
        };
        step(QStringLiteral("reading"));
        QString error;
        if (!job->loader->connectAndRead(device.connectTimeoutMs, &error)) {
            err << label() << ": " << error << "\n";
            forward();
            failure(error);
        } else if (run.interrupts > 0) {
            // Ctrl+C lets the writes in progress finish; this one has not begun.
            finish(run, port, int(AttemptResult::Incomplete), 0, QStringLiteral("interrupted before the write"), {});
        } else {
            QString why;
            QTextStream whyStream(&why);
            // applyTemplate's message starts with the label and ": ", which mid() removes for the
            // detail: "LABEL: reason\n" becomes "reason".
            if (!applyTemplate(*job, run.lines, whyStream)) {
                whyStream.flush();
                err << why;
                forward();
                failure(why.mid(label().size() + 2).trimmed());
            } else {
                {
                    QMutexLocker lock(&run.mutex);
                    port.writing = true;
                }
                callHook(hooks().writing);
                step(QStringLiteral("writing"));
                const Outcome outcome = writeAndVerify(*job, run.keys, run.clearUnused, err);
                forward();
                {
                    QMutexLocker lock(&run.mutex);
                    port.writing = false;
                }
                if (run.interrupts > 1)
                    return; // logged as incomplete when the second interrupt came
                if (!outcome.error.isEmpty()) {
                    failure(outcome.error);
                } else {
                    const VerificationReport report{outcome.verification,
                                                    [&](const QByteArray& key, const QByteArray& value) {
                                                        return printableValue(*job, key, value, false);
                                                    },
                                                    QStringLiteral("template"), controlCaptions(*job)};
                    // The detail joins the differing keys with spaces. The cleared users' 0-based
                    // indices are written to the JSON as 1-based numbers.
                    const QStringList differing = report.differingKeys(outcome.cleared);
                    QJsonObject document;
                    report.insertInto(document);
                    QJsonArray cleared;
                    for (int user : outcome.cleared)
                        cleared.append(user + 1);
                    document.insert(QStringLiteral("clearedUsers"), cleared);
                    finish(run, port, int(differing.isEmpty() ? AttemptResult::Verified : AttemptResult::Mismatch),
                           int(differing.size()), differing.join(QLatin1Char(' ')), document);
                    historyOutcome(*job, run.options, err, Success);
                    forward();
                }
            }
        }
        // The job is released before the port waits for the module's removal.
        job.reset();
        // When the module is already gone, a USB port's thread ends, because lookAtUsb starts a
        // new port when a module arrives; a socket or emulated port goes straight back to waiting.
        if (!link.isConnected()) {
            if (!port.usbPath.isEmpty())
                return; // a USB port is its module's own
            continue;
        }
        step(QStringLiteral("unplug"));
        run.say(run.talk, prefix + QStringLiteral("unplug the module\n"));
        callHook(hooks().unplug);
        // After the last module nothing waits for its removal; an interrupt while waiting ends here.
        while (going() && link.isConnected())
            qel::runEventLoopUntil([&] { return !link.isConnected() || !going(); }, LookMs);
        // A USB port's thread also ends after its module has been removed.
        if (!port.usbPath.isEmpty())
            return;
    }
}

// Every check that needs no device comes before any thread starts: the arguments, --count, reading
// and hashing the template, the device options and the socket paths.
int ProvisionCommand::run(const QCommandLineParser& options, const QStringList& arguments, QTextStream& out,
                          QTextStream& err)
{
    if (!argumentsFit(arguments, {QStringLiteral("TEMPLATE")}, err))
        return UsageError;
    Run run(options, out, err, options.isSet(jsonLinesOption()));
    if (options.isSet(countOption())) {
        bool ok = false;
        run.count = options.value(countOption()).toInt(&ok);
        // For example, "--count 0" and "--count x" are both rejected.
        if (!ok || run.count < 1)
            return usageError(err, QStringLiteral("--count needs a whole number above 0"));
    }
    run.templatePath = arguments.first();
    run.logPath = options.value(logOption());
    const std::optional<QList<QByteArray>> lines = readTemplate(options, run.templatePath, err);
    if (!lines)
        return DeviceOrFileError;
    run.lines = *lines;
    run.keys = templateKeys(*lines);
    {
        // The file is read again to hash its exact bytes; the SHA-256 goes into every log record.
        QFile file(run.templatePath);
        if (!file.open(QIODevice::ReadOnly)) {
            err << label() << ": cannot read " << run.templatePath << ": " << file.errorString() << "\n";
            return DeviceOrFileError;
        }
        run.sha256 = QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    if (auto problem = readDeviceOptions(options, run.device))
        return usageError(err, *problem);
    if (!run.device.device.isEmpty())
        return usageError(err, QStringLiteral("provision programs every module plugged; --device is for the "
                                              "commands on one module"));
    for (const QString& socket : run.device.socketPorts) {
        if (const std::optional<QString> problem = qel::HidSocketBus::pathProblem(socket)) {
            err << label() << ": " << *problem << "\n";
            return DeviceOrFileError;
        }
    }
    run.clearUnused = options.isSet(clearUnusedOption());
    // With no sockets and no emulation, the run uses USB, which always counts as several ports,
    // even when only one module turns up.
    const bool usb = run.device.socketPorts.isEmpty() && run.device.bus.emulate.isEmpty();
    run.severalPorts = usb || run.device.socketPorts.size() > 1;
    // The board is used only when both stdout and stderr are terminals and --json is not set.
    if (run.severalPorts && isatty(fileno(stderr)) && isatty(fileno(stdout)) && !run.json)
        run.board = std::make_unique<StatusBoard>();

    // A std::list, because emplace_back never moves earlier elements, and the threads hold
    // references to their Port.
    std::list<Port> ports;
    const auto start = [&](const QString& socket, const QString& usbPath, const QString& name) {
        Port& port = ports.emplace_back();
        port.socket = socket;
        port.usbPath = usbPath;
        port.name = name;
        if (run.board)
            port.row = run.board->addRow(name);
        // The thread captures its port by reference; the port stays in ports until run() has
        // waited for every thread.
        port.thread.reset(QThread::create([this, &run, &port] { provisionPort(run, port); }));
        port.thread->start();
    };
    // n is the number of interrupts so far. A second interrupt with no write in progress only
    // updates the count, and the ports then stop on their own because more() is false.
    InterruptWatch interrupts([&](int n) {
        QMutexLocker lock(&run.mutex);
        run.interrupts = n;
        bool writing = false;
        for (const Port& port : ports)
            writing = writing || port.writing;
        if (n == 1) {
            run.sayLocked(err, QStringLiteral("\n") + label() +
                                   (writing ? QStringLiteral(": interrupted; the writes in progress finish first\n")
                                            : QStringLiteral(": interrupted\n")));
        } else if (writing) {
            run.sayLocked(err, QStringLiteral("\n") + label() +
                                   QStringLiteral(": interrupted again; ending now, the modules being written are "
                                                  "incomplete\n"));
            // The lock is released before calling finish, which takes the same non-recursive mutex
            // itself.
            lock.unlock();
            for (Port& port : ports) {
                if (port.writing)
                    finish(run, port, int(AttemptResult::Incomplete), 0, QStringLiteral("interrupted during the write"),
                           {});
            }
            // out is flushed by hand because _exit ends the process without running destructors or
            // exit handlers, and the port threads are not joined.
            out.flush();
            if (hooks().endAtOnce)
                hooks().endAtOnce();
            else
                ::_exit(DeviceOrFileError);
        }
    });

    // USB: each module found gets a port of its own while it is plugged.
    std::unique_ptr<qel::HidapiBus> usbBus;
    // On each arrival, scans every HID device, keeps those with the protocol's vendor and product
    // ids, and starts a port for each one that has no running thread, as long as more() holds. A
    // finished port stays in the list, and a new port is appended for the same path.
    const auto lookAtUsb = [&] {
        for (const qel::HidDeviceInfo& d : usbBus->devices()) {
            if (d.vendorId != qel::protocol::VendorId || d.productId != qel::protocol::ProductId)
                continue;
            const bool served = std::any_of(ports.begin(), ports.end(), [&](const Port& p) {
                return p.usbPath == d.id && !p.thread->isFinished();
            });
            QMutexLocker lock(&run.mutex);
            const bool more = run.more();
            lock.unlock();
            if (!served && more)
                start({}, d.id, d.id);
        }
    };
    if (usb) {
        usbBus = std::make_unique<qel::HidapiBus>();
        // Connected with usbBus as the context object, so lookAtUsb runs on the main thread.
        QObject::connect(usbBus.get(), &qel::HidBus::deviceArrived, usbBus.get(), lookAtUsb);
        run.say(run.talk, QStringLiteral("waiting for modules on USB...\n"));
    } else if (run.device.socketPorts.isEmpty()) {
        start({}, {}, QStringLiteral("emulated"));
    } else {
        for (const QString& socket : run.device.socketPorts)
            start(socket, {}, socket);
    }
    // For sockets and emulation, the run is done when every thread has finished. On USB, having no
    // running threads is not enough while more() is still true, because further modules may
    // arrive.
    const auto finished = [&] {
        const bool allDone =
            std::all_of(ports.begin(), ports.end(), [](const Port& p) { return p.thread->isFinished(); });
        if (!usb)
            return allDone;
        QMutexLocker lock(&run.mutex);
        return allDone && !run.more();
    };
    // No timeout; the callback redraws the board under the mutex every BoardRedrawMs.
    qel::runEventLoopUntil(
        finished, -1,
        [&] {
            if (run.board) {
                QMutexLocker lock(&run.mutex);
                run.board->erase(err);
                run.board->draw(err);
            }
        },
        BoardRedrawMs);
    for (Port& port : ports)
        port.thread->wait();
    QMutexLocker lock(&run.mutex);
    // A setup failure's exit code takes precedence, and no summary is printed.
    if (run.setupFailure != Success)
        return run.setupFailure;
    run.sayLocked(run.talk, run.tally.summary() + QLatin1Char('\n'));
    // An interrupt or a log failure returns DeviceOrFileError even when every module verified;
    // otherwise the tally decides the exit code.
    if (run.interrupts > 0 || run.logFailed)
        return DeviceOrFileError;
    return run.tally.exitCode();
}

} // namespace qelctl
