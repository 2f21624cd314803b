#include "WritableDirOption.h"

#include "DataPaths.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace qelctl {

const QCommandLineOption& writableDirOption()
{
    static const QCommandLineOption option(
        QStringLiteral("writable"),
        QStringLiteral("the folder of the loader's writable files (History/, Logs/, Debug/); default: the folder of "
                       "--settings, else the loader's"),
        QStringLiteral("DIR"));
    return option;
}

QString writableDir(const QCommandLineParser& parser)
{
    if (parser.isSet(writableDirOption()))
        return parser.value(writableDirOption());
    // Settings.ini lives in the writable folder: a settings file of its own brings its folder along.
    const QString settings = QStringLiteral("settings");
    if (parser.optionNames().contains(settings))
        return QFileInfo(parser.value(settings)).absolutePath();
    return qel::config::DataPaths::forApplication().writableDir();
}

} // namespace qelctl
