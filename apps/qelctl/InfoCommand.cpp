/*
 * Runs info: it checks device options and arguments, picks the module when several could answer,
 * and opens a device session. It then prints the link's product, serial, firmware version,
 * password requirement and settings lock, as lines or as one JSON document. Product and serial go
 * through printable in both forms.
 */
#include "InfoCommand.h"

#include "DeviceSession.h"
#include "JsonOption.h"
#include "ModuleScan.h"
#include "PrintableText.h"
#include "TQEL2.h"

#include <QCommandLineParser>
#include <QJsonObject>

namespace qelctl {

void InfoCommand::addOptions(QCommandLineParser& parser) const
{
    addDeviceOptions(parser);
    parser.addOption(jsonOption());
}

int InfoCommand::run(const QCommandLineParser& parsed, const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    DeviceOptions options;
    // Bad device options are usage errors, reported before any port is scanned or opened.
    if (auto problem = readDeviceOptions(parsed, options))
        return usageError(err, *problem);
    if (!argumentsFit(arguments, {}, err))
        return UsageError;
    // A code comes back only when choosing failed; nullopt means go on, with options possibly
    // narrowed to the chosen port.
    if (const std::optional<int> code = chooseModule(options, label(), err))
        return *code;
    DeviceSession session(options);
    QString error;
    if (!session.open(&error, DeviceSession::terminal(err))) {
        err << label() << ": " << error << "\n";
        return DeviceOrFileError;
    }
    qel::TQEL2& link = session.link();
    // The JSON branch returns on its own, so only one of the two forms is ever printed.
    if (parsed.isSet(jsonOption())) {
        QJsonObject document = jsonDocument(QStringLiteral("info"), Success);
        document.insert(QStringLiteral("module"),
                        QJsonObject{{QStringLiteral("product"), qel::text::printable(link.productString())},
                                    {QStringLiteral("serial"), qel::text::printable(link.serialString())},
                                    {QStringLiteral("firmware"), link.firmwareVersion()},
                                    {QStringLiteral("passwordRequired"), link.passwordRequired()},
                                    {QStringLiteral("settingsLocked"), link.settingsLocked()}});
        writeJson(out, document);
        return Success;
    }
    out << "product:  " << qel::text::printable(link.productString()) << "\n"
        << "serial:   " << qel::text::printable(link.serialString()) << "\n"
        << "firmware: " << link.firmwareVersion() << "\n"
        << "password: " << (link.passwordRequired() ? "required" : "not required") << "\n"
        << "settings: " << (link.settingsLocked() ? "locked" : "not locked") << "\n";
    return Success;
}

} // namespace qelctl
