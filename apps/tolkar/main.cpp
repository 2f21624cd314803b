// Tolkar, the translators' editor of the language file comps.txt.

#include "AtomicFile.h"
#include "EditorWindow.h"
#include "EntryListView.h"
#include "FileSizeSignal.h"
#include "LanguageFileLocation.h"
#include "MessageBox.h"
#include "ProgramIcon.h"
#include "QelVersion.h"
#include "WindowlessRun.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QTextStream>
#include <QTimer>

int main(int argc, char* argv[])
{
    // Over a file-size limit a save fails with its message and the edits stay in the window.
    qel::files::ignoreFileSizeSignal();
    QApplication::setApplicationName(QStringLiteral("tolkar"));
    QApplication::setOrganizationName(QStringLiteral("qel4m"));
    QApplication::setApplicationVersion(QStringLiteral(QEL_VERSION));
    // The desktop entry's name, so that a Wayland desktop shows the window with the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.qel4m.Tolkar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Language editor v1.34"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Editor of the language file comps.txt"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption fileOption(QStringLiteral("file"),
                                        QStringLiteral("Language file to edit (default: comps.txt of the program)."),
                                        QStringLiteral("path"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Open the file, save a picture of the window as PNG and quit."),
        QStringLiteral("png"));
    const QCommandLineOption rowOption(QStringLiteral("row"),
                                       QStringLiteral("Make row N of both lists current, shown at the top."),
                                       QStringLiteral("n"));
    parser.addOption(fileOption);
    parser.addOption(screenshotOption);
    parser.addOption(rowOption);
    // The platform is fixed when QApplication is constructed, so this choice, made from the raw
    // arguments and the screenshot option's names, has to come first.
    qel::start::useOffscreenPlatformWhenWindowless(argc, argv, parser, screenshotOption.names());
    QApplication app(argc, argv);
    QApplication::setWindowIcon(qel::start::programIcon(QStringLiteral("tolkar")));
    // Processed only once the application exists; --help and --version print and end the program
    // here.
    parser.process(app);

    QString path = parser.value(fileOption);
    qel::editor::EditorWindow window;
    if (path.isEmpty()) {
        QString copyError;
        // With no --file the program's own language file is used; an error reported here is only
        // warned about, and the returned path is still opened.
        path = qel::editor::LanguageFileLocation::forApplication().languageFile(&copyError);
        if (!copyError.isEmpty())
            qel::editor::MessageBox::warning(nullptr, copyError);
    }
    window.openFile(path);
    window.show();
    if (parser.isSet(rowOption)) {
        auto* destination = window.findChild<qel::editor::EntryListView*>(QStringLiteral("VST1"));
        // The row is parsed with toInt, so text that is no number selects row 0; the list is then
        // scrolled so that row sits at the top.
        destination->setCurrentSourceRow(parser.value(rowOption).toInt());
        destination->scrollTo(destination->currentIndex(), QAbstractItemView::PositionAtTop);
    }

    if (parser.isSet(screenshotOption)) {
        const QString png = parser.value(screenshotOption);
        // The 200 ms delay lets the shown window be laid out and painted before grab; capturing
        // the window by reference holds because app.exec keeps main's frame alive.
        QTimer::singleShot(200, &window, [&window, png] {
            // Saved as every file is: a failed save leaves the old picture.
            QBuffer data;
            data.open(QIODevice::WriteOnly);
            QString error;
            // Encoding into a buffer first separates the two failures: a picture that cannot be
            // encoded gets its own message and never reaches the file.
            if (!window.grab().save(&data, "PNG"))
                error = QStringLiteral("cannot save %1: the picture could not be made").arg(png);
            else
                qel::files::AtomicFile::write(png, data.data(), &error);
            if (!error.isEmpty())
                QTextStream(stderr) << "tolkar: " << error << Qt::endl;
            // Exit status 0 after a saved picture and 2 after either failure; exit ends app.exec
            // below, so a screenshot run quits without user input.
            QApplication::exit(error.isEmpty() ? 0 : 2);
        });
    }
    return app.exec();
}
