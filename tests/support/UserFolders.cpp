// Linked into every test program: the user's own data and configuration folders (~/.local/share/qel4m,
// ~/.config/qel4m) are out of reach. A test program is no portable copy, so the programs' code it runs would
// otherwise read the user's Settings.ini and write History/ and Logs/ there.

#include <QByteArray>
#include <QtGlobal>

namespace {

[[maybe_unused]] const bool UserFoldersMoved = qputenv("XDG_DATA_HOME", QByteArray(QEL_TEST_USER_DATA_HOME));
[[maybe_unused]] const bool UserConfigMoved = qputenv("XDG_CONFIG_HOME", QByteArray(QEL_TEST_USER_CONFIG_HOME));

} // namespace
