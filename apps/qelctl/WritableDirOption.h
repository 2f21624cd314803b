#pragma once

#include <QString>

class QCommandLineOption;
class QCommandLineParser;

namespace qelctl {

// --writable=DIR: the folder of the loader's writable files (History/, Logs/, Debug/).
const QCommandLineOption& writableDirOption();
// The option's folder, else the folder of the --settings file given, else the loader's own.
QString writableDir(const QCommandLineParser& parser);

} // namespace qelctl
