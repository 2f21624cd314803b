// Every file the programs write goes through one atomic save that checks every byte; every file they
// read has a size limit. Each writer is run into a file-size limit, each reader is given /dev/zero and a
// file just beyond its limit.

#include "ApnList.h"
#include "AtomicFile.h"
#include "CidDescriptionFile.h"
#include "ConfigModel.h"
#include "DebugMarker.h"
#include "EncryptedLineFile.h"
#include "FileSizeLimit.h"
#include "IniFile.h"
#include "LanguageFileReader.h"
#include "LanguageFileWriter.h"
#include "ModuleLog.h"
#include "PhraseNumbers.h"
#include "SettingsFile.h"
#include "TemplateFile.h"
#include "VoicePhraseList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace qel::config;
using qel::files::AtomicFile;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Its ASSERTs end only this helper, not the calling test, so a failed open or short write shows as
// a failure here while the test goes on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// One language of the shipped file: about 12 KB, less than Qt's write buffer, the size at which a failed
// write used to go unnoticed and leave a truncated file.
qel::lang::LanguageList shippedLanguage()
{
    // Reads the shipped comps.txt with the editor's reader; a failed read is only an EXPECT, so
    // the table may come back empty.
    qel::lang::LanguageList table;
    const auto read = qel::lang::loadLanguageFile(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt"), table,
                                                  qel::lang::ReaderVariant::Editor);
    EXPECT_TRUE(read.ok) << read.error.toStdString();
    // Only the first language is kept, which is enough content to pass the 4096-byte limit used
    // below.
    return table.mid(0, 1);
}

// One writer of the programs: saves its (large enough) content to path, returns false with a message.
struct Writer
{
    const char* what;
    const char* fileName;
    // Chooses the mode FilesWithSecretsAreReadableByTheirOwnerAlone expects: 0600 when true, 0644
    // when false.
    bool ownerOnly; // holds secrets: pass phrases, access codes, a module's PINs and passwords
    std::function<bool(const QString& path, QString* error)> save;
};

QList<Writer> writers()
{
    // Static, so comps.txt is read once for every call of writers(); the capture-less lambda below
    // can use it because it is a static local.
    static const qel::lang::LanguageList languages = shippedLanguage();
    return {
        {"language file", "comps.txt", false,
         [](const QString& path, QString* error) {
             const auto result = qel::lang::saveLanguageFile(path, languages, qel::lang::FileMark::Qel3);
             *error = result.error;
             return result.ok;
         }},
        {"template", "a.tpl", true,
         [](const QString& path, QString* error) {
             ConfigModel model;
             model.context().setFirmwareVersion(4005);
             return TemplateFile::save(path, model, "English", "Mubor5Fendix", '.', error);
         }},
        {"settings", "Settings.ini", true,
         [](const QString& path, QString* error) {
             // A 6000-byte value makes the written file larger than the 4096-byte limit, so this
             // save fails under the limit and passes without it.
             return SettingsFile(path).writeSetting("Settings", "Language", QByteArray(6000, 'L'), error);
         }},
        {"module log", "run.gsl", true,
         [](const QString& path, QString* error) {
             qel::loader::ModuleLog log;
             // 200 lines, with the second argument true for even i, give the log enough content to
             // exceed the 4096-byte limit.
             for (int i = 0; i < 200; ++i)
                 log.append("AT+CSQ\r\n+CSQ: 17,99", i % 2 == 0, true, {});
             return log.save(path, "Jobi3Sark", error);
         }},
    };
}

} // namespace

TEST(AtomicSave, EveryWriterKeepsTheOldFileAndNamesTheCauseAtASizeLimit)
{
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(writer.fileName));
        // Known content written first, so the test can check that a failed save left the old file
        // as it was.
        const QByteArray old = "the previous file\r\n";
        writeAll(path, old);
        QString error;
        bool saved = true;
        {
            // The limit lasts only until the closing brace, so the second save at the end of the
            // loop runs without it.
            const FileSizeLimit limit(4096);
            saved = writer.save(path, &error);
        }
        EXPECT_FALSE(saved);
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("too large"))) << error.toStdString();
        EXPECT_EQ(readAll(path), old);
        // Only the target name may remain, so a failed save must remove whatever temporary file it
        // made in the folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(writer.fileName)})
            << "no leftovers";

        // Without the limit the same save goes through, so the failure above was the limit's.
        ASSERT_TRUE(writer.save(path, &error)) << error.toStdString();
        EXPECT_GT(readAll(path).size(), 4096);
    }
}

// Files with secrets are 0600 whatever the umask and whatever mode the old file had; the language file keeps
// its own mode (others read it).
TEST(AtomicSave, FilesWithSecretsAreReadableByTheirOwnerAlone)
{
    // With umask 022 an ordinary new file would get 0644, so a 0600 result shows that the writer
    // set the mode itself.
    const mode_t oldMask = ::umask(022);
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.what);
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh-") + QString::fromLatin1(writer.fileName));
        const QString existing = dir.filePath(QString::fromLatin1(writer.fileName));
        writeAll(existing, "the previous file\r\n");
        // The existing file starts at 0644: writers with secrets must tighten it, and the language
        // writer must leave it unchanged.
        ASSERT_EQ(::chmod(QFile::encodeName(existing).constData(), 0644), 0);
        QString error;
        ASSERT_TRUE(writer.save(fresh, &error)) << error.toStdString();
        ASSERT_TRUE(writer.save(existing, &error)) << error.toStdString();
        for (const QString& path : {fresh, existing}) {
            struct stat info
            {
            };
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
            // Masking with 0777 drops the file-type bits from st_mode, leaving the permission bits
            // only.
            EXPECT_EQ(info.st_mode & 0777, writer.ownerOnly ? 0600u : 0644u) << path.toStdString();
        }
    }
    ::umask(oldMask);
}

TEST(AtomicSave, DebugMarkerNeedsNoRoomAndKeepsAnExistingFile)
{
    QTemporaryDir dir;
    {
        // A limit of 0 makes any written byte fail, so touch must create the marker without
        // writing content.
        const FileSizeLimit limit(0);
        QString error;
        EXPECT_TRUE(DebugMarker::touch(dir.path(), &error)) << error.toStdString();
    }
    EXPECT_TRUE(QFile::exists(DebugMarker::path(dir.path())));
    EXPECT_EQ(readAll(DebugMarker::path(dir.path())), QByteArray());

    // A marker that already holds bytes must keep them; touch under the zero limit only checks
    // that the file exists.
    writeAll(DebugMarker::path(dir.path()), "kept");
    {
        const FileSizeLimit limit(0);
        EXPECT_TRUE(DebugMarker::touch(dir.path()));
    }
    EXPECT_EQ(readAll(DebugMarker::path(dir.path())), QByteArray("kept"));
}

TEST(AtomicSave, DebugMarkerReportsAFolderItCannotCreate)
{
    QTemporaryDir dir;
    // A regular file named Debug takes the place of the folder, so creating the folder fails and
    // the error must name Debug.
    writeAll(dir.filePath(QStringLiteral("Debug")), "a file where the folder belongs");
    QString error;
    EXPECT_FALSE(DebugMarker::touch(dir.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Debug"))) << error.toStdString();
}

TEST(AtomicSave, CreatesMissingFolders)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/file.tpl"));
    // Neither a nor b exists yet; the write succeeds only if AtomicFile creates both folders
    // before writing.
    ASSERT_TRUE(AtomicFile::write(path, "x"));
    EXPECT_EQ(readAll(path), QByteArray("x"));
}

TEST(AtomicSave, CausesAUserCanActOn)
{
    struct Case
    {
        int errorNumber;
        QString systemText;
        QString cause;
    };
    // Each case maps an error number and Qt's text to the cause shown. For example, ENOSPC with
    // "Unknown error" gives a fixed sentence, EACCES keeps Qt's "Permission denied", and 0 gives a
    // generic failure.
    const Case cases[] = {
        {ENOSPC, QStringLiteral("Unknown error"), QStringLiteral("no space left on the disk")},
        {EFBIG, QStringLiteral("File too large"), QStringLiteral("the file would be too large (file size limit)")},
        {EDQUOT, QString(), QStringLiteral("the disk quota is used up")},
        {EROFS, QString(), QStringLiteral("the disk is read-only")},
        {EACCES, QStringLiteral("Permission denied"), QStringLiteral("Permission denied")},
        // Qt's placeholder gives way to the system's text for the error number.
        {EIO, QStringLiteral("Unknown error"), QStringLiteral("Input/output error")},
        {0, QString(), QStringLiteral("the write failed")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AtomicFile::failureCause(c.errorNumber, c.systemText), c.cause) << c.errorNumber;
}

namespace {

// One reader of the programs: reads path, returns whether it was taken and its message.
struct Reader
{
    const char* what;
    qint64 limit;
    std::function<bool(const QString& path, QString* message)> read;
};

// Each reader returns false when it refuses a file; both bounded-read tests then look for "larger
// than" in the message.
QList<Reader> readers()
{
    return {
        {"template", TemplateFile::SizeLimit,
         [](const QString& path, QString* message) {
             const auto r = TemplateFile::read(path, "Mubor5Fendix");
             *message = r.error;
             return r.ok;
         }},
        {"module log", EncryptedLineFile::SizeLimit,
         [](const QString& path, QString* message) {
             const auto r = EncryptedLineFile::read(path, "Jobi3Sark");
             *message = r.error;
             return r.ok;
         }},
        {"language file, loader", qel::lang::LanguageFileSizeLimit,
         [](const QString& path, QString* message) {
             qel::lang::LanguageList table;
             const auto r = qel::lang::loadLanguageFile(path, table, qel::lang::ReaderVariant::Loader);
             *message = r.error;
             return r.ok;
         }},
        {"language file, editor", qel::lang::LanguageFileSizeLimit,
         [](const QString& path, QString* message) {
             qel::lang::LanguageList table;
             const auto r = qel::lang::loadLanguageFile(path, table, qel::lang::ReaderVariant::Editor);
             *message = r.error;
             return r.ok;
         }},
        {"settings", IniFile::SizeLimit,
         [](const QString& path, QString* message) {
             IniFile ini;
             return ini.load(path, message);
         }},
        {"Contact ID descriptions", CidDescriptionFile::SizeLimit,
         [](const QString& path, QString* message) {
             const auto r = CidDescriptionFile::load(path);
             *message = r.error;
             // The Contact ID reader has no ok flag of its own here, so it counts as refusing only
             // when its result reports fileMissing.
             return !r.fileMissing;
         }},
        // These two have no message of their own (a warning goes to the log): they give nothing.
        {"APN list", ApnList::SizeLimit,
         [](const QString& path, QString* message) {
             *message = QStringLiteral("larger than");
             // The message is set in advance because this reader gives none; the test then rests
             // only on the empty list.
             return !ApnList::load(path).isEmpty();
         }},
        {"voice phrases", VoicePhraseList::SizeLimit,
         [](const QString& path, QString* message) {
             *message = QStringLiteral("larger than");
             // An empty optional counts as a refusal, with the same preset message.
             return VoicePhraseList::load(path).has_value();
         }},
    };
}

} // namespace

TEST(BoundedRead, EveryReaderRefusesAnEndlessDevice)
{
    // Before the limit, /dev/zero grew the memory without bound; now each read stops just beyond its limit.
    for (const Reader& reader : readers()) {
        SCOPED_TRACE(reader.what);
        QString message;
        // /dev/zero never ends, so a reader passes only if it stops at its limit instead of
        // reading until memory runs out.
        EXPECT_FALSE(reader.read(QStringLiteral("/dev/zero"), &message));
        EXPECT_TRUE(message.contains(QStringLiteral("larger than"))) << message.toStdString();
    }
}

TEST(BoundedRead, EveryReaderRefusesAFileJustBeyondItsLimit)
{
    for (const Reader& reader : readers()) {
        SCOPED_TRACE(reader.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A file one byte over the limit; its zero content does not matter, only its size.
        ASSERT_TRUE(file.resize(reader.limit + 1)); // sparse: no disk space used
        file.close();
        QString message;
        EXPECT_FALSE(reader.read(path, &message));
        EXPECT_TRUE(message.contains(QStringLiteral("larger than"))) << message.toStdString();
    }
}

TEST(BoundedRead, AFileAtTheLimitIsReadWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Settings.ini"));
    QByteArray text = "[Settings]\r\nLanguage=English\r\n;";
    // Pads the file to exactly IniFile::SizeLimit bytes: 31 bytes of text followed by SizeLimit
    // minus 31 copies of 'c'.
    text += QByteArray(IniFile::SizeLimit - text.size(), 'c');
    writeAll(path, text);
    IniFile ini;
    QString error;
    ASSERT_TRUE(ini.load(path, &error)) << error.toStdString();
    // The section and key are looked up in lower case while the file spells them in mixed case, so
    // the lookup must ignore case.
    EXPECT_EQ(ini.value("settings", "language"), QByteArray("English"));
    // The full text is kept, so a file at the limit is accepted and read whole rather than cut
    // short.
    EXPECT_EQ(ini.text().size(), IniFile::SizeLimit);
}

TEST(TemplateRead, AWrongPassPhraseOrAFileThatIsNoTemplateCannotBeDecrypted)
{
    QTemporaryDir dir;
    ConfigModel model;
    model.context().setFirmwareVersion(4005);
    const QString good = dir.filePath(QStringLiteral("good.tpl"));
    ASSERT_TRUE(TemplateFile::save(good, model, "English", "Mubor5Fendix"));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    writeAll(text, "Language=English\r\nsome notes, not encrypted\r\n");
    const QString empty = dir.filePath(QStringLiteral("empty.tpl"));
    writeAll(empty, {});

    EXPECT_TRUE(TemplateFile::read(good, "Mubor5Fendix").ok);
    const struct
    {
        QString path;
        QByteArray passPhrase;
    } refused[] = {{good, "Tarn7Vups"}, {text, "Mubor5Fendix"}, {empty, "Mubor5Fendix"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path.toStdString());
        const auto read = TemplateFile::read(c.path, c.passPhrase);
        EXPECT_FALSE(read.ok);
        EXPECT_TRUE(read.error.contains(QStringLiteral("cannot decrypt ") + c.path)) << read.error.toStdString();

        // The loader shows TemplateFileError with the file name and changes nothing.
        ConfigModel loaded;
        loaded.context().setFirmwareVersion(4005);
        // The APN is recorded before the load so the test can show that a failed load leaves the
        // model unchanged.
        const QByteArray before = loaded.text(ConfigItem::Apn);
        // The language argument offers English only; with each of these files the status must
        // still be FileError.
        const TemplateLoadResult result = TemplateFile::load(c.path, loaded, c.passPhrase, {{"English"}, {}});
        EXPECT_EQ(result.status, TemplateLoadResult::Status::FileError);
        EXPECT_EQ(result.phrase(), qel::lang::phrase::TemplateFileError);
        EXPECT_EQ(loaded.text(ConfigItem::Apn), before);
    }
}
