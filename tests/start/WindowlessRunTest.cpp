// The window programs in processes of their own where no display is (over SSH, in a script): help, version
// and a picture of the window work, and a picture leaves the user's settings as they were.
#include "SpinUntil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// The program (its path) with no display and no platform chosen, its per-user folders in home.
ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments, const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted(5000)) {
        run.err = process.errorString();
        return run;
    }
    spinUntil([&] { return process.state() == QProcess::NotRunning; }, 60000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

TEST(WindowlessRun, HelpAndVersionNeedNoDisplay)
{
    struct Case
    {
        const char* program;
        const char* option;
        const char* shows;
    };
    const Case cases[] = {
        {"qel4m-loader", "--version", "qel4m-loader " QEL_VERSION_TEXT},
        {"qel4m-loader", "-v", "qel4m-loader " QEL_VERSION_TEXT},
        {"qel4m-loader", "--help", "--screenshot"},
        {"qel4m-loader", "-h", "--emulate"},
        {"tolkar", "--version", "tolkar " QEL_VERSION_TEXT},
        {"tolkar", "--help", "--file"},
    };
    QTemporaryDir home;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.option);
        const ProgramRun run = runWithoutDisplay(QStringLiteral(QEL_BIN_DIR "/") + QLatin1String(c.program),
                                                 {QString::fromLatin1(c.option)}, home);
        EXPECT_EQ(run.status, QProcess::NormalExit) << run.err.toStdString();
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QLatin1String(c.shows))) << run.out.toStdString();
    }
}

// A picture of each window, made where no display is. The loader is told a language for the picture: the
// next normal start still opens in the user's own.
TEST(WindowlessRun, APictureNeedsNoDisplayAndChangesNoSetting)
{
    QTemporaryDir home;
    QTemporaryDir portable;
    // A portable copy of the loader keeps its settings beside itself: a copy in a folder of the test's own,
    // so that the settings the run may write are the test's to read.
    for (const char* file : {"qel4m-loader", "tolkar", "comps.txt", "CID_Descriptions.txt", "APN.txt"})
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QEL_BIN_DIR "/") + QLatin1String(file), portable.filePath(QLatin1String(file))))
            << file;
    const QByteArray settings = "[Settings]\r\nLanguage=Lithuanian\r\n";
    QFile ini(portable.filePath(QStringLiteral("Settings.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(settings);
    ini.close();

    const QString loaderPng = home.filePath(QStringLiteral("loader.png"));
    const ProgramRun loader =
        runWithoutDisplay(portable.filePath(QStringLiteral("qel4m-loader")),
                          {QStringLiteral("--emulate"), QStringLiteral("QEL4M v.4005"), QStringLiteral("--language"),
                           QStringLiteral("Russian"), QStringLiteral("--screenshot"), loaderPng},
                          home);
    EXPECT_EQ(loader.status, QProcess::NormalExit) << loader.err.toStdString();
    EXPECT_EQ(loader.code, 0) << loader.err.toStdString();
    EXPECT_FALSE(QImage(loaderPng).isNull());

    const QString tolkarPng = home.filePath(QStringLiteral("tolkar.png"));
    const ProgramRun tolkar =
        runWithoutDisplay(portable.filePath(QStringLiteral("tolkar")),
                          {QStringLiteral("--file"), portable.filePath(QStringLiteral("comps.txt")),
                           QStringLiteral("--screenshot"), tolkarPng},
                          home);
    EXPECT_EQ(tolkar.status, QProcess::NormalExit) << tolkar.err.toStdString();
    EXPECT_EQ(tolkar.code, 0) << tolkar.err.toStdString();
    EXPECT_FALSE(QImage(tolkarPng).isNull());

    // Wherever the loader keeps its settings, none of them names the language of the picture.
    for (const QString& folder : {portable.path(), home.path()}) {
        QDirIterator files(folder, {QStringLiteral("Settings.ini")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            EXPECT_FALSE(content.contains("Language=Russian")) << file.fileName().toStdString();
        }
    }
}
