#include "InfoCommand.h"

#include "DeviceSession.h"
#include "ResponseDecoder.h"
#include "TQEL2.h"

namespace qelctl {

int InfoCommand::execute(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QStringList args = arguments;
    DeviceOptions options;
    if (auto problem = takeDeviceOptions(args, options)) {
        err << "qelctl info: " << *problem << "\n";
        return UsageError;
    }
    if (!args.isEmpty()) {
        err << "qelctl info: unexpected argument " << args.first() << "\n";
        return UsageError;
    }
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
