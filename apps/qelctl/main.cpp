#include "CommandTable.h"
#include "FileSizeSignal.h"

#include <QGuiApplication>

#include <cstring>
#include <memory>

namespace {

// A PDF is laid out with fonts, which only a graphical application object provides; the offscreen platform
// needs no display, so qelctl runs on a headless machine as well.
bool needsFonts(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--summary-pdf", std::strlen("--summary-pdf")) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    qel::files::ignoreFileSizeSignal();
    std::unique_ptr<QCoreApplication> app;
    if (needsFonts(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("qelctl"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const int rc = qelctl::run(args, out, err);
    out.flush();
    err.flush();
    return rc;
}
