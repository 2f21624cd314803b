// qel4m-loader: the installer's desktop program for QEL modules.
#include "AtomicFile.h"
#include "FileSizeSignal.h"
#include "LoaderStartup.h"
#include "LogPage.h"
#include "ProgramIcon.h"
#include "ProgressDialog.h"
#include "QelVersion.h"
#include "SingleInstance.h"
#include "TemplateActions.h"
#include "WindowlessRun.h"
#include "WizardSheet.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

namespace {

// A screenshot waits for the read-out to be applied, or this long when no module comes.
constexpr int ScreenshotWaitMs = 10000;

// "1024x540": a screen size; an empty size when the text is not one.
QSize parseScreenSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{2,4})x([1-9][0-9]{2,4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

// The window in front: a later start asked for it.
void bringToFront(QWidget& window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

// What a screenshot shows: the Main Screen, a configuration page, the Log page or the busy window.
struct ScreenshotView
{
    int page = -1; // configuration page 0 to 10
    bool log = false;
    bool progress = false;
};

// The picture as PNG, saved as every file is: a failed save leaves the old file. The cause, else empty.
QString savePicture(const QPixmap& picture, const QString& path)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!picture.save(&png, "PNG"))
        return QStringLiteral("cannot save %1: the picture could not be made").arg(path);
    QString error;
    qel::files::AtomicFile::write(path, png.data(), &error);
    return error;
}

QString saveScreenshot(qel::ui::MainWindow& window, const QString& path, const ScreenshotView& view)
{
    if (view.page >= 0) {
        window.openConfiguration();
        window.wizard()->selectPage(view.page);
    } else if (view.log) {
        window.pageSet()->setCurrentWidget(window.logPage());
    }
    // A page shown for the first time lays itself out from posted requests; the picture shows it laid out.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // A chart made on the page's first showing draws its scene from the event queue.
        QCoreApplication::processEvents();
    }
    if (view.progress) {
        window.progress()->showProgress(qel::ui::ProgressDialog::Line::Reading);
        const QString error = savePicture(window.progress()->grab(), path);
        window.progress()->closeProgress();
        return error;
    }
    return savePicture(window.grab(), path);
}

} // namespace

int main(int argc, char* argv[])
{
    qel::files::ignoreFileSizeSignal();
    QApplication::setApplicationName(QStringLiteral("qel4m-loader"));
    QApplication::setApplicationVersion(QStringLiteral(QEL_VERSION));
    // The desktop entry's name, so that a Wayland desktop shows the window with the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.qel4m.Loader"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The installer's program for QEL GSM communicator modules."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption emulate(QStringLiteral("emulate"),
                                     QStringLiteral("use an emulated module, e.g. \"QEL4M v.4005\""),
                                     QStringLiteral("PRODUCT"));
    const QCommandLineOption emulateState(
        QStringLiteral("emulate-state"),
        QStringLiteral("with --emulate: switch the emulated module on with an installation already in it, \"demo\" "
                       "(the demo installation) or a template (.tpl)"),
        QStringLiteral("demo|TEMPLATE"));
    const QCommandLineOption socket(QStringLiteral("hid-socket"),
                                    QStringLiteral("use a module carried by a peer process (also QEL_HID_SOCKET)"),
                                    QStringLiteral("PATH"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("start in this language"),
                                      QStringLiteral("NAME"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("render the window into PNG once the read-out is shown, then exit"), QStringLiteral("PNG"));
    const QCommandLineOption page(
        QStringLiteral("page"),
        QStringLiteral("with --screenshot: configuration page N (0 to 10), \"log\" or \"progress\""),
        QStringLiteral("N"));
    const QCommandLineOption screenSize(
        QStringLiteral("screen-size"),
        QStringLiteral("size the window for a screen of WxH pixels (e.g. 1024x540) instead of the real one"),
        QStringLiteral("WxH"));
    const QCommandLineOption data(
        QStringLiteral("data"),
        QStringLiteral("the folder of comps.txt, CID_Descriptions.txt and APN.txt, instead of the usual places"),
        QStringLiteral("DIR"));
    parser.addOptions({emulate, emulateState, socket, language, screenshot, page, screenSize, data});
    parser.addPositionalArgument(QStringLiteral("template"),
                                 QStringLiteral("a template (.tpl) to load once the module has been read"),
                                 QStringLiteral("[template]"));
    qel::start::useOffscreenPlatformWhenWindowless(argc, argv, parser, screenshot.names());
    QApplication app(argc, argv);
    QApplication::setWindowIcon(qel::start::programIcon(QStringLiteral("qel4m-loader")));
    QTextStream err(stderr);
    parser.process(app);

    if (parser.positionalArguments().size() > 1) {
        err << "qel4m-loader: one template at a time\n";
        return 1;
    }
    // An absolute path: a running loader, with a working folder of its own, may be the one to open it.
    const QString templateFile = parser.positionalArguments().isEmpty()
                                     ? QString()
                                     : QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    qel::app::StartupOptions options;
    options.bus.emulate = parser.value(emulate);
    options.bus.emulateState = parser.value(emulateState);
    options.bus.socketPath = parser.value(socket);
    options.language = parser.value(language);
    options.screenshot = parser.value(screenshot);
    options.dataDir = parser.value(data);
    ScreenshotView view;
    if (parser.isSet(page)) {
        const QString value = parser.value(page);
        bool ok = false;
        view.page = value.toInt(&ok);
        view.log = value == QLatin1String("log");
        view.progress = value == QLatin1String("progress");
        if (!ok)
            view.page = -1;
        const bool valid = (ok && view.page >= 0 && view.page <= 10) || view.log || view.progress;
        if (!valid || options.screenshot.isEmpty()) {
            err << "qel4m-loader: --page takes 0 to 10, log or progress, and goes with --screenshot\n";
            return 1;
        }
    }
    std::optional<QSize> screen;
    if (parser.isSet(screenSize)) {
        screen = parseScreenSize(parser.value(screenSize));
        if (screen->isEmpty()) {
            err << "qel4m-loader: --screen-size takes a size such as 1024x540\n";
            return 1;
        }
    } else if (options.screenshot.isEmpty() && QGuiApplication::primaryScreen()) {
        // A screenshot shows the whole window unless a screen size is asked for.
        screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    }
    // One loader per user: a later start shows the running one's window and leaves (a screenshot run does
    // not count).
    qel::ui::SingleInstance instance(options.screenshot.isEmpty() ? qel::ui::SingleInstance::userDirectory()
                                                                  : QString());
    if (options.screenshot.isEmpty()) {
        switch (instance.start(templateFile)) {
        case qel::ui::SingleInstance::Role::First:
            break;
        case qel::ui::SingleInstance::Role::Other:
            return 0;
        case qel::ui::SingleInstance::Role::Unreachable:
            err << "qel4m-loader: the loader is already running\n";
            return 0;
        }
    }
    QString error;
    std::optional<qel::app::Startup> startup = qel::app::prepare(options, &error);
    if (!startup) {
        err << "qel4m-loader: " << error << "\n";
        return 1;
    }
    startup->window.screen = screen;
    qel::ui::MainWindow window(startup->bus, startup->window);
    QObject::connect(&instance, &qel::ui::SingleInstance::activationRequested, &window,
                     [&window] { bringToFront(window); });
    QObject::connect(&instance, &qel::ui::SingleInstance::templateRequested, &window,
                     [&window](const QString& path) { window.templateActions().requestLoad(path); });
    if (!templateFile.isEmpty())
        window.templateActions().requestLoad(templateFile);
    window.show();
    if (!options.screenshot.isEmpty()) {
        auto shoot = [&] {
            const QString error = saveScreenshot(window, options.screenshot, view);
            if (!error.isEmpty())
                err << "qel4m-loader: " << error << Qt::endl;
            QApplication::exit(error.isEmpty() ? 0 : 2);
        };
        QObject::connect(&window.controller(), &qel::loader::LoaderController::readOutCompleted, &app,
                         [&app, shoot] { QTimer::singleShot(200, &app, shoot); }); // shoot ends with this block
        QTimer::singleShot(ScreenshotWaitMs, &app, shoot);
    }
    const int rc = app.exec();
    return rc;
}
