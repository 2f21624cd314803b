/*
 * Lists the modules found by a short scan of the chosen buses, either as lines of text or as one
 * indented JSON document. A hid-socket path that can never carry a module is reported on err, but
 * it does not stop the scan.
 */
#include "DevicesCommand.h"

#include "DeviceOptions.h"
#include "HidSocketBus.h"
#include "JsonOption.h"
#include "ModuleScan.h"
#include "PrintableText.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qelctl {

namespace {

// The peers of a bench announce their modules at once; a port without one is not waited for longer.
constexpr int ListWaitMs = 1000;

} // namespace

void DevicesCommand::addOptions(QCommandLineParser& parser) const
{
    addDeviceOptions(parser);
    parser.addOption(jsonOption());
}

int DevicesCommand::run(const QCommandLineParser& parsed, const QStringList& arguments, QTextStream& out,
                        QTextStream& err)
{
    DeviceOptions options;
    if (auto problem = readDeviceOptions(parsed, options))
        return usageError(err, *problem);
    if (!argumentsFit(arguments, {}, err))
        return UsageError;
    // A path that can never carry a module is named; the other ports are still listed.
    for (const QString& port : options.socketPorts) {
        if (const std::optional<QString> problem = qel::HidSocketBus::pathProblem(port))
            err << label() << ": " << *problem << "\n";
    }
    // The wait is capped at ListWaitMs, and --timeout can only shorten it. For example, --timeout
    // 300 waits 300 ms, while the default of 5000 waits 1000 ms.
    const QList<PluggedModule> modules = scanModules(options, qMin(options.connectTimeoutMs, ListWaitMs));
    if (parsed.isSet(jsonOption())) {
        QJsonArray list;
        for (const PluggedModule& m : modules) {
            // Product and serial are converted to Latin-1 bytes and passed through
            // qel::text::printable, the same as in the text form below.
            list.append(QJsonObject{{QStringLiteral("port"), m.port},
                                    {QStringLiteral("product"), qel::text::printable(m.product.toLatin1())},
                                    {QStringLiteral("serial"), qel::text::printable(m.serial.toLatin1())},
                                    {QStringLiteral("firmware"), m.firmware}});
        }
        out << QJsonDocument(QJsonObject{{QStringLiteral("modules"), list}}).toJson(QJsonDocument::Indented);
    } else {
        for (const PluggedModule& m : modules) {
            out << m.port << "  " << qel::text::printable(m.product.toLatin1())
                << "  SN:" << qel::text::printable(m.serial.toLatin1()) << "  firmware " << m.firmware << "\n";
        }
        // An empty list prints this note only in text mode. JSON prints an empty "modules" array
        // instead. Both forms end with DeviceOrFileError.
        if (modules.isEmpty())
            err << label() << ": no module plugged\n";
    }
    out.flush();
    err.flush();
    return modules.isEmpty() ? DeviceOrFileError : Success;
}

} // namespace qelctl
