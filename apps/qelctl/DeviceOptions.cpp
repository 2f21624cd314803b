#include "DeviceOptions.h"

namespace qelctl {

namespace {
const QStringList ValueOptions = {
    QStringLiteral("--emulate"),  QStringLiteral("--emulate-password"), QStringLiteral("--emulate-lock"),
    QStringLiteral("--hid-socket"), QStringLiteral("--password"),       QStringLiteral("--timeout"),
    QStringLiteral("--template"), QStringLiteral("--unlock"),
};
}

bool isValueOption(const QString& option)
{
    return ValueOptions.contains(option);
}

std::optional<QString> takeValueOption(QStringList& args, const QString& name, bool* missing)
{
    const QString prefix = name + QLatin1Char('=');
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            if (i + 1 >= args.size()) {
                if (missing)
                    *missing = true;
                args.removeAt(i);
                return std::nullopt;
            }
            const QString value = args[i + 1];
            args.remove(i, 2);
            return value;
        }
        if (args[i].startsWith(prefix)) {
            const QString value = args[i].mid(prefix.size());
            args.removeAt(i);
            return value;
        }
    }
    return std::nullopt;
}

bool takeFlag(QStringList& args, const QString& name)
{
    return args.removeAll(name) > 0;
}

std::optional<QString> takeDeviceOptions(QStringList& args, DeviceOptions& options)
{
    bool missing = false;
    auto take = [&](const char* name) { return takeValueOption(args, QLatin1String(name), &missing); };

    if (auto v = take("--emulate"))
        options.emulate = *v;
    if (auto v = take("--emulate-password"))
        options.emulatePassword = v->toUtf8();
    if (auto v = take("--emulate-lock"))
        options.emulateLock = v->toUtf8();
    if (auto v = take("--hid-socket"))
        options.socketPath = *v;
    if (auto v = take("--password"))
        options.password = v->toLocal8Bit();
    if (auto v = take("--timeout")) {
        bool ok = false;
        options.connectTimeoutMs = v->toInt(&ok);
        if (!ok || options.connectTimeoutMs <= 0)
            return QStringLiteral("--timeout takes a positive number of milliseconds");
    }
    if (missing)
        return QStringLiteral("an option is missing its value");
    if (!options.emulate.isEmpty() && !options.socketPath.isEmpty())
        return QStringLiteral("--emulate and --hid-socket exclude each other");
    if (options.emulate.isEmpty() && (!options.emulatePassword.isEmpty() || !options.emulateLock.isEmpty()))
        return QStringLiteral("--emulate-password and --emulate-lock need --emulate");
    return std::nullopt;
}

} // namespace qelctl
