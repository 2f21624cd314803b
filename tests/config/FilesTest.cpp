// Settings.ini (INI reader/writer, settings and access codes), the data files (Contact ID descriptions, APN
// list, voice phrases), the debug marker and the data files shipped in data/.

#include "AccessCodes.h"
#include "ApnList.h"
#include "CidDescriptionFile.h"
#include "DebugMarker.h"
#include "FileSizeLimit.h"
#include "IniFile.h"
#include "LoaderSettings.h"
#include "VoicePhraseList.h"

#include "LanguageFileReader.h"
#include "PhraseNumbers.h"
#include "PhraseText.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qel::config;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first. Its ASSERT only returns from this helper, so the calling test
// goes on and fails at its own checks.
void writeAll(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QString shipped(const char* name)
{
    // Shipped data is found through the QEL_DATA_SOURCE_DIR macro, which the build must define.
    return QDir(QStringLiteral(QEL_DATA_SOURCE_DIR)).filePath(QString::fromUtf8(name));
}

} // namespace

TEST(IniFile, CaseInsensitiveLookupKeepsTheRestOfTheFile)
{
    IniFile ini;
    // The text has a comment line, an earlier section with the same key, blank lines and a
    // trailing section, so the test can show that edits change only the matched line.
    const QByteArray original = "; loader settings\r\n"
                                "[Other]\r\n"
                                "Language=Ignored\r\n"
                                "\r\n"
                                "[SETTINGS]\r\n"
                                "  language = Lithuanian  \r\n"
                                "Code=\"58203\"\r\n"
                                "\r\n"
                                "[Tail]\r\n"
                                "x=1\r\n";
    ini.setText(original);
    // Section and key names match regardless of case, and spaces around the key and the value are
    // trimmed. The Language key in [Other] is never returned for [Settings].
    EXPECT_EQ(ini.value("Settings", "Language"), QByteArray("Lithuanian"));
    EXPECT_EQ(ini.value("settings", "CODE"), QByteArray("58203")) << "enclosing quotes dropped";
    // The third argument is returned when the section or the key is missing.
    EXPECT_EQ(ini.value("Settings", "PSTN", "0"), QByteArray("0"));
    EXPECT_EQ(ini.value("Missing", "Language", "English"), QByteArray("English"));

    ini.setValue("Settings", "LANGUAGE", "Russian");
    ini.setValue("Settings", "PhoneNumber1", "37060000000");
    ini.setValue("New", "Key", "v");
    // An existing key keeps its spelling from the file and its line is rewritten without padding.
    // A new key goes after the section's last entry, before the blank line. A new section is added
    // at the end after a blank line.
    EXPECT_EQ(ini.text(), QByteArray("; loader settings\r\n"
                                     "[Other]\r\n"
                                     "Language=Ignored\r\n"
                                     "\r\n"
                                     "[SETTINGS]\r\n"
                                     "language=Russian\r\n"
                                     "Code=\"58203\"\r\n"
                                     "PhoneNumber1=37060000000\r\n"
                                     "\r\n"
                                     "[Tail]\r\n"
                                     "x=1\r\n"
                                     "\r\n"
                                     "[New]\r\n"
                                     "Key=v\r\n"));
}

TEST(IniFile, KeepsLineFeedEndings)
{
    IniFile ini;
    // Added lines follow the file's LF endings, and the missing final break is supplied. An empty
    // text falls back to CRLF, as the second case shows.
    ini.setText("[Settings]\nA=1");
    ini.setValue("Settings", "B", "2");
    EXPECT_EQ(ini.text(), QByteArray("[Settings]\nA=1\nB=2\n"));
    IniFile empty;
    empty.setText({});
    empty.setValue("Settings", "Language", "English");
    EXPECT_EQ(empty.text(), QByteArray("[Settings]\r\nLanguage=English\r\n"));
}

TEST(SettingsFile, MissingFileGivesDefaultsAndWritingCreatesIt)
{
    QTemporaryDir dir;
    // Nothing exists at this path, so each value below comes from a default.
    const LoaderSettings settings(SettingsFile(dir.filePath(QStringLiteral("Settings.ini"))));
    EXPECT_EQ(settings.value(Setting::Language), QByteArray("English"));
    EXPECT_EQ(settings.value(Setting::Code), QByteArray("0"));
    EXPECT_EQ(settings.value(Setting::TemplatePassPhrase), QByteArray("Mubor5Fendix"));
    EXPECT_EQ(settings.value(Setting::LogPassPhrase), QByteArray("Tarn7Vups"));
    EXPECT_EQ(settings.value(Setting::ServiceCode), QByteArray("58203"));
    EXPECT_EQ(settings.value(Setting::FactoryAccessPin), QByteArray("7394"));
    // Only the length of the offline code's default is checked.
    EXPECT_EQ(settings.value(Setting::OfflineCode).size(), 1);
    ASSERT_TRUE(settings.setValue(Setting::Language, "Lithuanian"));
    // The first write creates the file with just the written key in a [Settings] section, not the
    // defaults.
    EXPECT_EQ(readAll(settings.file().path()), QByteArray("[Settings]\r\nLanguage=Lithuanian\r\n"));
    EXPECT_EQ(settings.value(Setting::Language), QByteArray("Lithuanian"));
}

TEST(SettingsFile, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Settings.ini"));
    // The old file is over 600 bytes, larger than the 512-byte limit set below, so the write must
    // fail.
    const QByteArray old = "[Settings]\r\nLanguage=English\r\n; " + QByteArray(600, 'c') + "\r\n";
    writeAll(path, old);
    const SettingsFile settings(path);
    QString error;
    bool written = true;
    {
        const FileSizeLimit limit(512);
        written = settings.writeSetting("Settings", "Language", "Russian", &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    // A failed write leaves the old file byte for byte, and the error text says why.
    EXPECT_EQ(readAll(path), old);
}

TEST(AccessCodes, Table)
{
    struct Case
    {
        QByteArray code;
        bool service;
        bool offline;
    } cases[] = {
        {"58203", true, false}, {"7", false, true}, {"0", false, false},
        {"abc", false, false},  {"", false, false}, {"058203", true, false},
    };
    // "058203" matches service code 58203, so codes are compared as numbers, not as text. An empty
    // or non-numeric code matches neither 58203 nor 7.
    for (const Case& c : cases) {
        const AccessModes m = AccessCodes::evaluate(c.code, "58203", "7");
        EXPECT_EQ(m.serviceMode, c.service) << c.code.constData();
        EXPECT_EQ(m.showPagesBeforeConnect, c.offline) << c.code.constData();
    }
    // Text that is not a number counts as 0, so it matches an offline code of "0".
    EXPECT_TRUE(AccessCodes::evaluate("abc", "58203", "0").showPagesBeforeConnect) << "text counts as 0";
    EXPECT_FALSE(AccessCodes::evaluate("0", "", "x").serviceMode) << "an access code that is no number matches nothing";
}

TEST(CidDescriptionFile, LinesAndChecks)
{
    CidDescription d;
    // A leading 1 in the four-digit code becomes qualifier 6, and the other digits fill digit2 to
    // digit4. Categories are lowercased. When the optional fields are missing, both flags are
    // false and phraseNr is -1.
    ASSERT_TRUE(CidDescriptionFile::parseLine("Burglary\t1130\tPartition\tZONE", &d));
    EXPECT_EQ(d.qualifier, 6);
    EXPECT_EQ(d.digit2, 1);
    EXPECT_EQ(d.digit3, 3);
    EXPECT_EQ(d.digit4, 0);
    EXPECT_EQ(d.groupCategory, QByteArray("partition"));
    EXPECT_EQ(d.itemCategory, QByteArray("zone"));
    EXPECT_FALSE(d.flag1);
    EXPECT_FALSE(d.flag2);
    EXPECT_EQ(d.phraseNr, -1);

    // A leading 3 becomes qualifier 7. For the flags, both "True" and "-1" count as true. The
    // seventh field is the phrase number.
    ASSERT_TRUE(CidDescriptionFile::parseLine("Restore\t3401\tnull\tnull\tTrue\t-1\t77", &d));
    EXPECT_EQ(d.qualifier, 7);
    EXPECT_TRUE(d.flag1);
    EXPECT_TRUE(d.flag2);
    EXPECT_EQ(d.phraseNr, 77);
    // A name longer than 50 bytes is cut to 50.
    ASSERT_TRUE(CidDescriptionFile::parseLine(QByteArray(60, 'n') + "\t1130", &d));
    EXPECT_EQ(d.name.size(), 50);

    // Rejected here: a leading 2, three digits, a non-digit and an empty code.
    for (const char* bad : {"X\t2130", "X\t113", "X\t11a0", "X\t"})
        EXPECT_FALSE(CidDescriptionFile::parseLine(bad, &d)) << bad;

    const CidLoadResult result =
        CidDescriptionFile::parse("/ comment\r\n\r\nA\t1130\r\nB\t2130\r\nC\t113\r\nD\t1602\r\n");
    EXPECT_EQ(result.descriptions.size(), 4);
    EXPECT_EQ(result.faultyLines, (QList<int>{4, 5}));
    EXPECT_FALSE(result.ok());

    const CidLoadResult missing = CidDescriptionFile::load(QStringLiteral("/nonexistent/CID_Descriptions.txt"));
    // A missing file is flagged separately so it can be reported with phrase 34.
    EXPECT_TRUE(missing.fileMissing);
    EXPECT_EQ(qel::lang::phrase::CidFileMissing, 34);
}

TEST(CidDescriptionFile, TranslatedNames)
{
    QList<CidDescription> list = CidDescriptionFile::parse("Fire\t1110\tpartition\tzone\t-1\t-1\t110\n"
                                                           "Test\t1602\tnull\tnull\t0\t0\t139\n"
                                                           "Plain\t1130\tpartition\tzone\n")
                                     .descriptions;
    // The callback maps phraseNr to phrase text. The part before the backslash becomes the name,
    // and the file's own name moves to originalName. The third line has no phrase number, so it is
    // left alone.
    CidDescriptionFile::translate(
        list, [](int n) { return n == 110 ? QByteArray("Gaisras\\Gaisro jutiklis") : QByteArray(); });
    EXPECT_EQ(list.at(0).name, QByteArray("Gaisras"));
    EXPECT_EQ(list.at(0).originalName, QByteArray("Fire"));
    EXPECT_EQ(list.at(1).name, QByteArray("Test")) << "an empty phrase keeps the file's name";
    EXPECT_EQ(list.at(2).name, QByteArray("Plain"));
    EXPECT_EQ(CidDescriptionFile::indexOfCode(list, "1602"), 1);
    // Both lookups return positions in the list, and the name lookup matches the translated name.
    EXPECT_EQ(CidDescriptionFile::indexOfName(list, "Gaisras"), 0);
}

TEST(ApnList, LocationsOperatorsAndApns)
{
    // A line starting with "&" opens a location with a name and a numeric geo id. Later lines add
    // operators, whose remaining tab fields are APNs. A blank line is skipped, a field after the
    // geo id is ignored, and a geo id that is not a number gives 0.
    const QList<TAPNItem> items = ApnList::parse(QStringLiteral("Orphan\torphan.apn\r\n"
                                                                "&Lithuania\t141\textra\r\n"
                                                                "Telia\tomnitel\tgprs.example\r\n"
                                                                "\r\n"
                                                                "Empty\t\tsecond\r\n"
                                                                "&Nowhere\tabc\r\n"));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).name, QStringLiteral("Lithuania"));
    EXPECT_EQ(items.at(0).geoId, 141);
    ASSERT_EQ(items.at(0).operators.size(), 2) << "the operator line before any location is ignored";
    EXPECT_EQ(items.at(0).operators.at(0).apns,
              (QStringList{QStringLiteral("omnitel"), QStringLiteral("gprs.example")}));
    // An empty tab field is kept as an empty APN, so the positions of the APNs stay the same.
    EXPECT_EQ(items.at(0).operators.at(1).apns, (QStringList{QString(), QStringLiteral("second")}));
    EXPECT_EQ(items.at(1).geoId, 0);
    EXPECT_EQ(ApnList::indexOfGeoId(items, 141), 0);
    EXPECT_EQ(ApnList::indexOfGeoId(items, 94), -1);
}

TEST(ApnList, ByteOrderMarks)
{
    const QString text = QStringLiteral("&Россия\t203\r\nМТС\tinternet.mts.ru\r\n");
    QStringEncoder le(QStringEncoder::Utf16LE);
    QStringEncoder be(QStringEncoder::Utf16BE);
    // The same text is encoded four ways: UTF-8 with a mark, UTF-16 little- and big-endian with
    // marks, and UTF-8 without a mark. decode must pick the encoding from the leading bytes.
    const QByteArray encodings[] = {
        QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
        QByteArray("\xFF\xFE") + QByteArray(le.encode(text)),
        QByteArray("\xFE\xFF") + QByteArray(be.encode(text)),
        text.toUtf8(),
    };
    for (const QByteArray& bytes : encodings) {
        const QList<TAPNItem> items = ApnList::parse(ApnList::decode(bytes));
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items.at(0).name, QStringLiteral("Россия"));
        EXPECT_EQ(items.at(0).geoId, 203);
        EXPECT_EQ(items.at(0).operators.at(0).name, QStringLiteral("МТС"));
    }
    // A byte sequence that is not valid UTF-8 and has no mark is read as a single-byte encoding.
    EXPECT_EQ(ApnList::decode("&Espa\xF1"
                              "a\t217"),
              QStringLiteral("&España\t217"))
        << "8-bit, not UTF-8";
    // A missing file gives an empty list, with no error reported.
    EXPECT_TRUE(ApnList::load(QStringLiteral("/nonexistent/APN.txt")).isEmpty());
}

TEST(VoicePhraseList, Lines)
{
    struct Case
    {
        QByteArray line;
        int number; // 0 = skipped
    } cases[] = {
        {"1.0701_16.8=Zone", 701},        {"1.0701_16=Zone", 0},         {"1.0650_8=Zone", 0},
        {"x.0954_8.16=Last", 954},        {"0701_16.8=No dot first", 0}, {"1.0702-16.8=No underscore", 0},
        {"a.b7c0d3_x8=Digits only", 703},
    };
    // The number is built from the digits between the first dot and the underscore, with other
    // characters dropped, so "a.b7c0d3_x8" gives 703. Lines with no dot before the underscore, or
    // no underscore, are skipped.
    for (const Case& c : cases) {
        const auto p = VoicePhraseList::parseLine(c.line);
        EXPECT_EQ(p ? p->number : 0, c.number) << c.line.constData();
    }
    // The caption is everything after the first "=", later ones included.
    EXPECT_EQ(VoicePhraseList::parseLine("1.0701_16.8=Zone=1")->caption, QByteArray("Zone=1"));

    // menu puts an entry 0 first, captioned by phrase 152 from the callback, and drops numbers
    // outside 701 to 954, such as 700 and 955 here.
    const QList<VoicePhrase> menu =
        VoicePhraseList::menu(VoicePhraseList::parse("1.0700_8=a\n2.0701_8=b\n3.0955_8=c\n4.0954_8=d\n"),
                              [](int n) { return n == 152 ? QByteArray("(none)") : QByteArray(); });
    EXPECT_EQ(menu, (QList<VoicePhrase>{{0, "(none)"}, {701, "b"}, {954, "d"}}));
    // A missing list or folder gives an empty result and no error.
    EXPECT_FALSE(VoicePhraseList::load(QStringLiteral("/nonexistent/English.txt"))) << "a missing list changes nothing";
    EXPECT_FALSE(loadVoicePhrases(QStringLiteral("/nonexistent"), QStringLiteral("English"), {}));
}

TEST(DebugMarker, CreatedWhenMissingAndKeptOtherwise)
{
    QTemporaryDir dir;
    // The marker is created as an empty Debug/Debug.txt, and touching it again keeps its existing
    // content.
    ASSERT_TRUE(touchDebugFile(dir.path()));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Debug/Debug.txt"))));
    EXPECT_EQ(readAll(DebugMarker::path(dir.path())), QByteArray());
    writeAll(DebugMarker::path(dir.path()), "line\r\n");
    ASSERT_TRUE(DebugMarker::touch(dir.path()));
    EXPECT_EQ(readAll(DebugMarker::path(dir.path())), QByteArray("line\r\n"));
}

TEST(ShippedData, ContactIdDescriptionsLoadAndMatchTheLanguageFile)
{
    const CidLoadResult cid = CidDescriptionFile::load(shipped("CID_Descriptions.txt"));
    ASSERT_TRUE(cid.ok()) << cid.error.toStdString();
    EXPECT_GE(cid.descriptions.size(), 30);
    QList<int> phrases;
    for (const CidDescription& d : cid.descriptions) {
        for (const QByteArray& category : {d.groupCategory, d.itemCategory}) {
            // Each category must be one of these five words.
            EXPECT_TRUE(QList<QByteArray>({"null", "partition", "user", "zone", "module"}).contains(category))
                << d.name.constData();
        }
        if (d.phraseNr >= 0)
            phrases << d.phraseNr;
    }
    std::sort(phrases.begin(), phrases.end());
    // The help phrases (caption and help) and the caption-only event names, each naming one event.
    QList<int> expected;
    for (int n = qel::lang::phrase::FirstHelpPhrase; n <= qel::lang::phrase::LastHelpPhrase; ++n)
        expected << n;
    // Event names continue from FirstEventName until there is one phrase per description. The
    // comparison therefore also requires each description to carry its own phrase number.
    for (int n = qel::lang::phrase::FirstEventName; expected.size() < cid.descriptions.size(); ++n)
        expected << n;
    EXPECT_EQ(phrases, expected) << "every event names its own phrase";

    // The English caption of each event's phrase is the event's own name.
    qel::lang::LanguageList table;
    const auto loaded = qel::lang::loadLanguageFile(shipped("comps.txt"), table);
    // The test skips, rather than fails, when comps.txt cannot be loaded.
    if (!loaded.ok || table.isEmpty())
        GTEST_SKIP() << "comps.txt not readable here: " << loaded.error.toStdString();
    const qel::lang::Language& english = table.first();
    ASSERT_EQ(english.name, QByteArray("English"));
    for (const CidDescription& d : cid.descriptions) {
        if (d.phraseNr < 0)
            continue;
        // Phrase numbers are 1-based, so phrase n is at index n - 1.
        ASSERT_LT(d.phraseNr - 1, english.phrases.size());
        // helpCaption keeps only the caption part of a phrase's text. That caption must equal the
        // event's name in the description file.
        EXPECT_EQ(qel::lang::helpCaption(english.phrases.at(d.phraseNr - 1).text), d.name) << d.phraseNr;
    }
}

TEST(ShippedData, ApnListVoicePhrasesAndSettings)
{
    const QList<TAPNItem> apn = ApnList::load(shipped("APN.txt"));
    EXPECT_GE(apn.size(), 12);
    for (const TAPNItem& item : apn) {
        // Every shipped location needs a non-zero geo id and at least one operator, and every
        // operator at least one APN.
        EXPECT_NE(item.geoId, 0) << item.name.toStdString();
        EXPECT_FALSE(item.operators.isEmpty()) << item.name.toStdString();
        for (const TOperator& op : item.operators)
            EXPECT_FALSE(op.apns.isEmpty()) << op.name.toStdString();
    }
    EXPECT_EQ(apn.at(ApnList::indexOfGeoId(apn, 141)).name, QStringLiteral("Lithuania"));

    for (const char* language : {"English", "Lithuanian", "Russian"}) {
        const auto phrases =
            VoicePhraseList::load(VoicePhraseList::fileFor(shipped("voice phrases"), QString::fromLatin1(language)));
        ASSERT_TRUE(phrases) << language;
        EXPECT_GE(phrases->size(), 40) << language;
        EXPECT_EQ(phrases->first().number, 701);
        // menu adds only its entry 0, so none of the shipped phrases are dropped.
        EXPECT_EQ(VoicePhraseList::menu(*phrases, {}).size(), phrases->size() + 1) << "all within 701 to 954";
    }
    const auto lithuanian =
        VoicePhraseList::load(VoicePhraseList::fileFor(shipped("voice phrases"), QStringLiteral("Lithuanian")));
    // Captions are kept as the file's raw bytes, without conversion to Unicode.
    EXPECT_EQ(lithuanian->at(3).caption, QByteArray("Virtuv\xEB")) << "Windows-1257 bytes";
    const auto russian =
        VoicePhraseList::load(VoicePhraseList::fileFor(shipped("voice phrases"), QStringLiteral("Russian")));
    EXPECT_EQ(russian->at(0).caption, QByteArray("\xC7\xEE\xED\xE0")) << "Windows-1251 bytes";

    IniFile ini;
    ASSERT_TRUE(ini.load(shipped("Settings.ini")));
    // The shipped settings file selects English.
    EXPECT_EQ(ini.value("Settings", "Language"), QByteArray("English"));
}
