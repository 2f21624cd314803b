// qelctl template show / template check / log show, run in-process with captured output.

#include "CommandRun.h"
#include "ConfigModel.h"
#include "EncryptedLineFile.h"
#include "LanguageContext.h"
#include "PassPhraseCipher.h"
#include "PhraseNumbers.h"
#include "TemplateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using namespace qel::config;

namespace {

// Path of a file in the config fixtures folder, reached from the test data folder by going up two
// levels; cleanPath folds the ".." parts away.
QString configFixture(const char* name)
{
    return QDir(QDir::cleanPath(QStringLiteral(QEL_TEST_DATA_DIR "/../../config/fixtures")))
        .filePath(QString::fromLatin1(name));
}

class ConfigCommands : public ::testing::Test
{
protected:
    // Points qelctl at a settings file in the test's own folder, so no user settings are read. The
    // tests that never write this file still succeed, so its absence is accepted.
    QString settingsOption() const
    {
        return QStringLiteral("--settings=") + m_dir.filePath(QStringLiteral("Settings.ini"));
    }
    // The source tree's data folder, which holds the shipped language file comps.txt.
    QString dataOption() const { return QStringLiteral("--data=" QEL_DATA_SOURCE_DIR); }

    // Saves the model as an English template with the pass phrase the fixture templates use. A
    // failed save is recorded as a test failure, but the path is returned anyway.
    QString saveTemplate(const ConfigModel& model, const char* name)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(TemplateFile::save(path, model, "English", "Mubor5Fendix"));
        return path;
    }

    // Each test gets its own folder, which is removed when the fixture is destroyed.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ConfigCommands, TemplateShowMasksSecretsUnlessAsked)
{
    const QString file = configFixture("fixed_template.tpl");
    // Without --show-secrets, secret items print as eight asterisks while plain items print their
    // values.
    const CommandRun masked = runQelctl({"template", "show", file, settingsOption(), dataOption()});
    ASSERT_EQ(masked.code, 0) << masked.err.toStdString();
    EXPECT_TRUE(masked.out.contains(QStringLiteral("APN=omnitel\n")));
    EXPECT_TRUE(masked.out.contains(QStringLiteral("ConnectionString1=10.0.0.1:5000\n")));
    for (const char* key : {"Password", "AccessPIN", "EncryptionKey1"})
        EXPECT_TRUE(masked.out.contains(QString::fromLatin1(key) + QStringLiteral("=********\n"))) << key;
    // The secret values must not appear anywhere in the masked output.
    EXPECT_FALSE(masked.out.contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(masked.out.contains(QStringLiteral("1234")));

    const CommandRun shown = runQelctl({"template", "show", file, "--show-secrets", settingsOption(), dataOption()});
    ASSERT_EQ(shown.code, 0);
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Password=s3cret\n")));
    EXPECT_TRUE(shown.out.contains(QStringLiteral("EncryptionKey1=00112233445566778899AABBCCDDEEFF\n")));
    // Eight newlines: the fixture prints as eight lines, secrets included.
    EXPECT_EQ(shown.out.count(QLatin1Char('\n')), 8);
}

TEST_F(ConfigCommands, TemplateShowUsesThePassPhraseSetting)
{
    QFile settings(m_dir.filePath(QStringLiteral("Settings.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The settings name another template pass phrase than the one the fixture was saved with, so
    // decryption fails unless --pass-phrase overrides it.
    settings.write("[settings]\r\ntemplatepassphrase=Other\r\n");
    settings.close();
    const CommandRun other =
        runQelctl({"template", "show", configFixture("fixed_template.tpl"), settingsOption(), dataOption()});
    // Code 2 marks a file error, as against 1 for usage errors; a failed decryption prints nothing
    // on stdout.
    EXPECT_EQ(other.code, 2);
    EXPECT_EQ(other.out, QString()) << "no binary noise";
    EXPECT_TRUE(other.err.contains(QStringLiteral("cannot decrypt"))) << other.err.toStdString();
    const CommandRun option = runQelctl({"template", "show", configFixture("fixed_template.tpl"), settingsOption(),
                                         dataOption(), "--pass-phrase=Mubor5Fendix"});
    // The pass phrase on the command line wins over the one in the settings.
    EXPECT_TRUE(option.out.startsWith(QStringLiteral("Language=English\n")));
}

TEST_F(ConfigCommands, UsageAndFileErrors)
{
    // Usage errors end with code 1: no file, two files, and a --firmware value of x.
    EXPECT_EQ(runQelctl({"template", "show"}).code, 1);
    EXPECT_EQ(runQelctl({"template", "check", "a.tpl", "b.tpl"}).code, 1);
    EXPECT_EQ(runQelctl({"template", "check", "a.tpl", "--firmware=x"}).code, 1);
    // A file that does not exist is a file error, and the message names it.
    const CommandRun missing =
        runQelctl({"template", "show", m_dir.filePath(QStringLiteral("none.tpl")), settingsOption()});
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("none.tpl")));
    EXPECT_EQ(runQelctl({"log", "show", m_dir.filePath(QStringLiteral("none.gsl")), settingsOption()}).code, 2);
}

TEST_F(ConfigCommands, AnEndlessFileIsRefusedWithItsReason)
{
    // /dev/zero never ends, so each reader must stop at its size limit and report it rather than
    // read forever.
    for (const QStringList& args :
         {QStringList{"template", "show", "/dev/zero"}, QStringList{"template", "check", "/dev/zero"},
          QStringList{"log", "show", "/dev/zero"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CommandRun r = runQelctl(args + QStringList{settingsOption(), dataOption()});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("larger than"))) << r.err.toStdString();
    }
}

TEST_F(ConfigCommands, ALanguageFileWithoutLanguagesIsNamedAsSuch)
{
    const QString templateFile = configFixture("fixed_template.tpl");
    // An empty file and a file holding only a version line both contain no language.
    for (const QByteArray& content : {QByteArray(), QByteArray("@FileVersion\t3.00\r\n")}) {
        SCOPED_TRACE(content.toStdString());
        QFile comps(m_dir.filePath(QStringLiteral("comps.txt")));
        ASSERT_TRUE(comps.open(QIODevice::WriteOnly));
        comps.write(content);
        comps.close();
        // --data points at the temporary folder, so qelctl reads the comps.txt just written.
        const CommandRun r = runQelctl({"template", "check", templateFile, settingsOption(), "--data=" + m_dir.path()});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("cannot read the language file ") + comps.fileName() +
                                   QStringLiteral(": the file holds no language")))
            << r.err.toStdString();
    }
}

TEST_F(ConfigCommands, TemplateCheckAcceptsASavedTemplate)
{
    ConfigModel model;
    // A model with a firmware version and one value, saved as a template; the check must pass and
    // name the file it checked.
    model.context().setFirmwareVersion(4005);
    model.setText(ConfigItem::Apn, "omnitel");
    const QString file = saveTemplate(model, "good.tpl");
    const CommandRun r = runQelctl({"template", "check", file, settingsOption(), dataOption()});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(file)) << r.out.toStdString();
}

TEST_F(ConfigCommands, TemplateCheckReportsTheFirstErrorAsTheLoaderDoes)
{
    ConfigModel model;
    model.context().setFirmwareVersion(4005);
    // buildLines gives the template's lines unencrypted, so one can be spoiled before
    // EncryptedLineFile writes them with the usual pass phrase.
    QList<QByteArray> lines = TemplateFile::buildLines(model, "English");
    for (QByteArray& line : lines) {
        if (line.startsWith("PnCR4="))
            line = "PnCR4=four";
    }
    const QString file = m_dir.filePath(QStringLiteral("bad.tpl"));
    ASSERT_TRUE(EncryptedLineFile::write(file, lines, "Mubor5Fendix"));
    const CommandRun bad = runQelctl({"template", "check", file, settingsOption(), dataOption()});
    EXPECT_EQ(bad.code, 2);
    // The language file's message with the command's prefix; its phrase number is no business of the user.
    qel::lang::LanguageContext shipped;
    // The expected text comes from the shipped language file itself, so the test keeps up with any
    // change to its wording.
    ASSERT_TRUE(shipped.load(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt")).ok);
    const QString badValue = QStringLiteral("qelctl template check: ") +
                             QString::fromLatin1(shipped.phrase(qel::lang::phrase::TemplateBadValue));
    EXPECT_TRUE(bad.err.startsWith(badValue)) << bad.err.toStdString();
    EXPECT_FALSE(bad.err.contains(QStringLiteral("(phrase"))) << bad.err.toStdString();
    EXPECT_TRUE(bad.err.contains(QStringLiteral("PnCR4"))) << bad.err.toStdString();
    EXPECT_TRUE(bad.err.contains(file));

    // The same file under a wrong pass phrase is a file error: the language file's file-error
    // phrase comes first, then the decryption failure.
    const CommandRun wrongPhrase =
        runQelctl({"template", "check", file, settingsOption(), dataOption(), "--pass-phrase=Tarn7Vups"});
    EXPECT_EQ(wrongPhrase.code, 2);
    const QString fileError = QStringLiteral("qelctl template check: ") +
                              QString::fromLatin1(shipped.phrase(qel::lang::phrase::TemplateFileError));
    EXPECT_TRUE(wrongPhrase.err.startsWith(fileError)) << wrongPhrase.err.toStdString();
    EXPECT_FALSE(wrongPhrase.err.contains(QStringLiteral("(phrase"))) << wrongPhrase.err.toStdString();
    EXPECT_TRUE(wrongPhrase.err.contains(QStringLiteral("cannot decrypt"))) << wrongPhrase.err.toStdString();

    // The fixture that template show prints without complaint still fails the check, on its CR
    // value.
    const CommandRun noCr =
        runQelctl({"template", "check", configFixture("fixed_template.tpl"), settingsOption(), dataOption()});
    EXPECT_EQ(noCr.code, 2);
    EXPECT_TRUE(noCr.err.contains(QStringLiteral("bad value of CR"))) << noCr.err.toStdString();
}

// Values the module could not hold are errors of the check, named with what the item allows.
TEST_F(ConfigCommands, TemplateCheckRefusesValuesTheModuleCannotHold)
{
    // Each case puts one value beyond its item's limit into an otherwise default template.
    struct Case
    {
        const char* key;
        QByteArray value;
        const char* allowed;
    } cases[] = {
        {"APN", QByteArray(200, 'a'), "at most 50 characters"},
        {"ImpLength1", "99999999", "a whole number from 0 to 65535"},
        {"WorkMode", "AAAA", "one of: communicator, advanced, paradox"},
        {"EncryptionKey1", QByteArray(200, 'A'), "at most 32 hexadecimal digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ConfigModel model;
        model.context().setFirmwareVersion(4005);
        QList<QByteArray> lines = TemplateFile::buildLines(model, "English");
        for (QByteArray& line : lines) {
            // Matching "KEY=" rather than KEY alone keeps the key from matching a longer key that
            // begins with it.
            if (line.startsWith(QByteArray(c.key) + '='))
                line = QByteArray(c.key) + '=' + c.value;
        }
        const QString file = m_dir.filePath(QStringLiteral("beyond.tpl"));
        ASSERT_TRUE(EncryptedLineFile::write(file, lines, "Mubor5Fendix"));
        const CommandRun r = runQelctl({"template", "check", file, settingsOption(), dataOption()});
        EXPECT_EQ(r.code, 2);
        // The message quotes the item as KEY = "…" and then says what the item allows.
        EXPECT_TRUE(r.err.contains(QStringLiteral("%1 = \"").arg(QLatin1String(c.key)))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.allowed))) << r.err.toStdString();
    }
}

TEST_F(ConfigCommands, LogShowDecryptsWithTheLogPassPhrase)
{
    // With no settings file written, the default log pass phrase decrypts the fixture.
    const CommandRun r = runQelctl({"log", "show", configFixture("module_log.gsl"), settingsOption()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("<<+CREG: 0,1\nMC55iCR:01 MC55iSR02 MC55iFlags03 TCPSR0004\n>>AT+CSQ\n"));

    const CommandRun wrong =
        runQelctl({"log", "show", configFixture("module_log.gsl"), settingsOption(), "--pass-phrase=x"});
    // A wrong pass phrase is not an error for logs: the lines decrypt to other bytes, so the known
    // text is missing while the exit code stays 0.
    ASSERT_EQ(wrong.code, 0);
    EXPECT_FALSE(wrong.out.contains(QStringLiteral("AT+CSQ")));
}

// A template that ends inside a line was cut short: what it still holds is shown, but the command fails, so
// that a script does not take it for the whole template. Cuts inside the last line and inside a secret's line.
TEST_F(ConfigCommands, TemplateShowFailsOnACutFile)
{
    QFile whole(configFixture("fixed_template.tpl"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // crypt turns the encrypted fixture into text only to find where to cut. The same offset then
    // cuts the encrypted bytes, since both line up byte for byte.
    const QByteArray text = qel::config::PassPhraseCipher::crypt(bytes, "Mubor5Fendix");
    for (const QByteArray& cutAfter : {QByteArray("KISS_OFF=0"), QByteArray("Password=s3")}) {
        SCOPED_TRACE(cutAfter.toStdString());
        const qsizetype at = text.indexOf(cutAfter);
        ASSERT_GE(at, 0);
        const QString cut = m_dir.filePath(QStringLiteral("cut.tpl"));
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Keeps the bytes up to the end of the matched text, so the file ends in mid-line.
        file.write(bytes.left(at + cutAfter.size()));
        file.close();
        const CommandRun r = runQelctl({"template", "show", cut, settingsOption(), dataOption()});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(cut + QStringLiteral(" is cut short"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Language=English\n"))) << r.out.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("s3"))) << "a cut secret is still masked";
    }
    // The uncut fixture still succeeds, so the failures above come from the cut alone.
    EXPECT_EQ(runQelctl({"template", "show", whole.fileName(), settingsOption(), dataOption()}).code, 0);
}

// A template's language that holds a NUL (or another control character) is named escaped: a NUL in the
// message would cut it short, or reach the terminal.
TEST_F(ConfigCommands, ATemplatesUnknownLanguageIsNamedWithoutControlCharacters)
{
    ConfigModel model;
    model.context().setFirmwareVersion(4005);
    QList<QByteArray> lines = TemplateFile::buildLines(model, "English");
    for (QByteArray& line : lines) {
        if (line.startsWith("Language="))
            line = QByteArray("Language=\0English\x1b[2J", 21);
    }
    const QString file = m_dir.filePath(QStringLiteral("nul.tpl"));
    ASSERT_TRUE(EncryptedLineFile::write(file, lines, "Mubor5Fendix"));
    const CommandRun r = runQelctl({"template", "check", file, settingsOption(), dataOption()});
    EXPECT_EQ(r.code, 2);
    // Each control character is written as a backslash-x escape with two hex digits.
    EXPECT_TRUE(r.err.contains(QStringLiteral("Couldn't find \\x00English\\x1b[2J language on loader")))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QChar(0)));
    EXPECT_FALSE(r.err.contains(QChar(0x1b)));
}

// A broken language file: the format's own message ("N bloga eilute ZUVcomps.txt") stays, and what is wrong and
// where follows in English, the language of qelctl's messages.
TEST_F(ConfigCommands, ABrokenLanguageFileIsExplained)
{
    // Each broken language file, the line its error is reported on, and the English reason given
    // for it.
    const struct
    {
        QByteArray content;
        int line;
        const char* why;
    } cases[] = {
        {"%English\t0\t0\r\n$Hello\r\n$\r\n", 3, "an empty phrase"},
        {"@FileVersion\t3.00\r\n$Hello\r\n", 2,
         "a form, component or phrase line before the language or form it belongs to"},
        {"%English\tzero\t0\r\n", 1, "a language line whose charset or module code page is not a number"},
        {"%English\t0\t0\r\n=\tcaption\r\n", 2, "a form or component line without its name or class"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        QFile comps(m_dir.filePath(QStringLiteral("comps.txt")));
        ASSERT_TRUE(comps.open(QIODevice::WriteOnly));
        comps.write(c.content);
        comps.close();
        const CommandRun r = runQelctl(
            {"template", "check", configFixture("fixed_template.tpl"), settingsOption(), "--data=" + m_dir.path()});
        EXPECT_EQ(r.code, 2);
        // The format's own message is kept as it stands, with the line number in front.
        EXPECT_TRUE(r.err.contains(QStringLiteral("%1 bloga eilute ZUVcomps.txt").arg(c.line))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("The language file %1 cannot be read from line %2 on: %3.")
                                       .arg(comps.fileName())
                                       .arg(c.line)
                                       .arg(QLatin1String(c.why))))
            << r.err.toStdString();
    }
}

// A settings file that is there but cannot be read (a folder, far too large) ends every command that reads
// the settings with exit code 2, naming the file and the cause, instead of running on defaults: the settings'
// pass phrases and language decide what the command reads and writes.
TEST_F(ConfigCommands, UnreadableSettingsAreAnErrorNamingTheFileAndTheCause)
{
    // A folder bearing a settings file's name exists but cannot be read as a file.
    const QString folder = m_dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.ini")));
    const QString large = m_dir.filePath(QStringLiteral("large.ini"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Over 2 MB, beyond the 1 MB the message names as the settings file's limit.
    file.write("[Settings]\r\n" + QByteArray(2 * 1024 * 1024, ';'));
    file.close();
    const QString tpl = configFixture("fixed_template.tpl");
    // Every command here reads the settings; the device commands run against an emulated module,
    // so no hardware is needed.
    const QStringList commands[] = {
        {"template", "show", tpl},
        {"template", "check", tpl},
        {"log", "show", configFixture("module_log.gsl")},
        {"history", "QEL000001"},
        {"read", "--emulate", "QEL4M v.4005"},
        {"write", tpl, "--emulate", "QEL4M v.4005"},
    };
    // Each unreadable settings file with a word its message must contain, compared ignoring case.
    for (const auto& [path, cause] : {std::pair{folder, "directory"}, std::pair{large, "larger than 1 MB"}}) {
        for (const QStringList& command : commands) {
            SCOPED_TRACE((command.join(' ') + QLatin1Char(' ') + path).toStdString());
            const CommandRun r = runQelctl(command + QStringList{"--settings=" + path, dataOption()});
            EXPECT_EQ(r.code, 2);
            EXPECT_TRUE(r.err.contains(QStringLiteral("cannot read the settings file ") + path + QStringLiteral(": ")))
                << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QLatin1String(cause), Qt::CaseInsensitive)) << r.err.toStdString();
            // Nothing on stdout: the command stops before doing any of its work.
            EXPECT_TRUE(r.out.isEmpty()) << r.out.left(200).toStdString();
        }
    }
}

// The pass phrase need not stand on the command line: the environment's QEL_PASS_PHRASE gives it, and the
// command line's still wins.
TEST_F(ConfigCommands, ThePassPhraseComesFromTheEnvironment)
{
    QFile settings(m_dir.filePath(QStringLiteral("Settings.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[settings]\r\ntemplatepassphrase=Other\r\n");
    settings.close();
    const QStringList show = {"template", "show", configFixture("fixed_template.tpl"), settingsOption(), dataOption()};
    // The variable is set only around the two runs that need it, and is removed right after them
    // so that it does not reach later tests.
    qputenv("QEL_PASS_PHRASE", "Mubor5Fendix");
    const CommandRun fromEnvironment = runQelctl(show);
    // A wrong --pass-phrase fails even with the right one in the environment, since the command
    // line wins.
    const CommandRun commandLineWins = runQelctl(show + QStringList{"--pass-phrase=Wrong"});
    qunsetenv("QEL_PASS_PHRASE");
    EXPECT_EQ(fromEnvironment.code, 0) << fromEnvironment.err.toStdString();
    EXPECT_TRUE(fromEnvironment.out.startsWith(QStringLiteral("Language=English\n")));
    EXPECT_EQ(commandLineWins.code, 2);
    EXPECT_EQ(runQelctl(show).code, 2) << "the setting's pass phrase again once the variable is gone";
}
