#include "InfoCommand.h"

#include "DeviceSession.h"
#include "ResponseDecoder.h"
#include "TQEL2.h"

#include <QCommandLineParser>

namespace qelctl {

void InfoCommand::addOptions(QCommandLineParser& parser) const
{
    addDeviceOptions(parser);
}

int InfoCommand::run(const QCommandLineParser& parsed, const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    DeviceOptions options;
    if (auto problem = readDeviceOptions(parsed, options))
        return usageError(err, *problem);
    if (!argumentsFit(arguments, {}, err))
        return UsageError;
    DeviceSession session(options);
    QString error;
    if (!session.open(&error)) {
        err << "qelctl info: " << error << "\n";
        return DeviceOrFileError;
    }
    qel::TQEL2& link = session.link();
    out << "product:  " << qel::ResponseDecoder::readable(link.ProductString()) << "\n"
        << "serial:   " << qel::ResponseDecoder::readable(link.SerialString()) << "\n"
        << "firmware: " << link.FirmwareVersion() << "\n"
        << "password: " << (link.PasswordRequired() ? "required" : "not required") << "\n"
        << "settings: " << (link.SettingsLocked() ? "locked" : "not locked") << "\n";
    return Success;
}

} // namespace qelctl
