// Linked into every test program: the user's own data folder (~/.local/share/qel4m) is out of reach. A test
// program is no portable copy, so the programs' code it runs would otherwise read the user's Settings.ini and
// write History/ and Logs/ there.

#include <QByteArray>
#include <QtGlobal>

namespace {

[[maybe_unused]] const bool UserFoldersMoved = qputenv("XDG_DATA_HOME", QByteArray(QEL_TEST_USER_DATA_HOME));

} // namespace
