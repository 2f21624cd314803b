#include "WindowlessRun.h"

#include <QByteArray>

namespace qel::start {

namespace {

// The names of the options QCommandLineParser adds for help and version.
const QStringList HelpAndVersion = {QStringLiteral("h"),        QStringLiteral("?"), QStringLiteral("help"),
                                    QStringLiteral("help-all"), QStringLiteral("v"), QStringLiteral("version")};

bool namesPlatform(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("-platform") || argument.startsWith(QLatin1String("-platform=")) ||
            argument == QLatin1String("--platform") || argument.startsWith(QLatin1String("--platform=")))
            return true;
    }
    return false;
}

} // namespace

void useOffscreenPlatformWhenWindowless(int argc, char** argv, QCommandLineParser& parser,
                                        const QStringList& windowlessOptions)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (namesPlatform(arguments))
        return;
    // Unknown options and missing values are reported by the parse that follows with the application.
    parser.parse(arguments);
    for (const QString& name : parser.optionNames()) {
        if (HelpAndVersion.contains(name) || windowlessOptions.contains(name)) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
}

} // namespace qel::start
