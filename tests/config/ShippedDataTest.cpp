// The data files shipped in data/ as an installer meets them: every Contact ID event line, its names in every
// shipped language, templates that keep an input's event across lists of another order, the words shared
// by phrases and voice lists, and the APN list.

#include "ApnList.h"
#include "CidDescriptionFile.h"
#include "ConfigModel.h"
#include "InputEditing.h"
#include "ModuleSettings.h"
#include "PhraseNumbers.h"
#include "SettingNameDefaults.h"
#include "TemplateFile.h"
#include "VoicePhraseList.h"

#include "CodePage.h"
#include "LanguageFileReader.h"
#include "PhraseText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

using namespace qel::config;
namespace P = qel::lang::phrase;

namespace {

QString shipped(const char* name)
{
    return QDir(QStringLiteral(QEL_DATA_SOURCE_DIR)).filePath(QString::fromUtf8(name));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The description lines of a file, without comments and empty lines, CR removed.
QList<QByteArray> descriptionLines(const QByteArray& content)
{
    QList<QByteArray> lines;
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty() && !line.startsWith('/'))
            lines << line;
    }
    return lines;
}

QList<CidDescription> shippedEvents()
{
    return CidDescriptionFile::load(shipped("CID_Descriptions.txt")).descriptions;
}

// The list as shipped before it held the whole standard: 35 events (tests/config/fixtures).
QList<CidDescription> previousEvents()
{
    return CidDescriptionFile::load(QStringLiteral(QEL_TEST_DATA_DIR "/CID_Descriptions_35_events.txt")).descriptions;
}

const QList<QByteArray> PreviousOrder{"1110", "1111", "1113", "1114", "1100", "1101", "1120", "1121", "1122",
                                      "1123", "1130", "1131", "1132", "1133", "1134", "1137", "1140", "1150",
                                      "1151", "1154", "1158", "1159", "1301", "1302", "1380", "1383", "1401",
                                      "1409", "1570", "1602", "1373", "1351", "1384", "1406", "1441"};

constexpr int ShippedEventCount = 218;

} // namespace

TEST(ShippedContactIdList, EveryLineIsWellFormed)
{
    const QByteArray content = readAll(shipped("CID_Descriptions.txt"));
    ASSERT_FALSE(content.isEmpty());
    const CidLoadResult loaded = CidDescriptionFile::parse(content);
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    const QList<QByteArray> lines = descriptionLines(content);
    ASSERT_EQ(lines.size(), loaded.descriptions.size());
    EXPECT_EQ(loaded.descriptions.size(), ShippedEventCount);

    const QSet<QByteArray> categories{"null", "partition", "user", "zone", "module"};
    const QRegularExpression code(QStringLiteral("^1[1-6][0-9][0-9]$"));
    QSet<QByteArray> codes;
    QSet<int> phrases;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const CidDescription& d = loaded.descriptions.at(i);
        SCOPED_TRACE(lines.at(i).toStdString());
        // The file itself, not only what the lenient reader makes of it: seven fields, flags as -1 or 0.
        const QList<QByteArray> fields = lines.at(i).split('\t');
        ASSERT_EQ(fields.size(), 7);
        EXPECT_TRUE(fields.at(4) == "-1" || fields.at(4) == "0");
        EXPECT_TRUE(fields.at(5) == "-1" || fields.at(5) == "0");
        EXPECT_EQ(fields.at(2), d.groupCategory) << "categories are written in lower case";
        EXPECT_EQ(fields.at(3), d.itemCategory);

        // A new event of one of the standard's groups 1xx to 6xx.
        EXPECT_TRUE(code.match(QString::fromLatin1(d.code)).hasMatch());
        EXPECT_EQ(d.qualifier, 6);
        EXPECT_EQ(QByteArray::number(d.digit2) + QByteArray::number(d.digit3) + QByteArray::number(d.digit4),
                  d.code.mid(1));
        EXPECT_FALSE(codes.contains(d.code)) << "two events share the code";
        codes.insert(d.code);

        EXPECT_TRUE(categories.contains(d.groupCategory));
        EXPECT_TRUE(categories.contains(d.itemCategory));
        // The group number is a partition or nothing; the item a zone, user, module or nothing; an event
        // without a group names no item either.
        EXPECT_TRUE(d.groupCategory == "partition" || d.groupCategory == "null");
        EXPECT_NE(d.itemCategory, "partition");
        if (d.groupCategory == "null") {
            EXPECT_EQ(d.itemCategory, "null");
        }

        EXPECT_FALSE(d.originalName.isEmpty());
        EXPECT_LE(fields.at(0).size(), 50) << "the loader would cut the name";
        const bool helpPhrase = d.phraseNr >= P::FirstHelpPhrase && d.phraseNr <= P::LastHelpPhrase;
        EXPECT_TRUE(helpPhrase || d.phraseNr >= P::FirstEventName) << d.phraseNr;
        EXPECT_FALSE(phrases.contains(d.phraseNr)) << "two events share phrase " << d.phraseNr;
        phrases.insert(d.phraseNr);
    }
}

TEST(ShippedContactIdList, CategoriesAndFlagsOfKnownEvents)
{
    const QList<CidDescription> events = shippedEvents();
    struct Case
    {
        QByteArray code;
        QByteArray group;
        QByteArray item;
        bool restore;
        bool is24Hour;
    };
    const Case cases[] = {
        {"1101", "partition", "zone", true, true}, // personal emergency reports the transmitter's zone
        {"1121", "partition", "user", true, true}, // duress reports the user
        {"1110", "partition", "zone", true, true},
        {"1130", "partition", "zone", true, false}, // burglary is watched while armed only
        {"1144", "partition", "zone", true, true},
        {"1145", "partition", "module", true, true},
        {"1146", "partition", "zone", true, false},
        {"1162", "partition", "zone", true, true},
        {"1200", "partition", "zone", true, true},
        {"1301", "partition", "module", true, true},
        {"1305", "partition", "module", false, true}, // a reset has no restore
        {"1306", "partition", "module", false, true},
        {"1344", "partition", "module", true, true},
        {"1351", "null", "null", true, true},
        {"1354", "null", "null", false, true},
        {"1381", "partition", "zone", true, true},
        {"1401", "partition", "user", true, false},
        {"1403", "partition", "user", true, false},
        {"1406", "partition", "user", false, false},
        {"1407", "partition", "user", true, false},
        {"1441", "partition", "user", true, false},
        {"1461", "partition", "zone", false, false},
        {"1570", "partition", "zone", true, false},
        {"1601", "null", "null", false, false},
        {"1602", "null", "null", false, false},
        {"1607", "partition", "user", true, false},
        {"1627", "null", "null", false, false},
    };
    for (const Case& c : cases) {
        const qsizetype at = CidDescriptionFile::indexOfCode(events, c.code);
        ASSERT_GE(at, 0) << c.code.constData();
        const CidDescription& d = events.at(at);
        EXPECT_EQ(d.groupCategory, c.group) << c.code.constData();
        EXPECT_EQ(d.itemCategory, c.item) << c.code.constData();
        EXPECT_EQ(d.flag1, c.restore) << c.code.constData();
        EXPECT_EQ(d.flag2, c.is24Hour) << c.code.constData();
    }
}

TEST(ShippedContactIdList, KeepsThePreviousEventsFirstInTheirOrderAndHoldsTheStandardGroups)
{
    const QList<CidDescription> events = shippedEvents();
    ASSERT_GE(events.size(), PreviousOrder.size());
    for (qsizetype i = 0; i < PreviousOrder.size(); ++i)
        EXPECT_EQ(events.at(i).code, PreviousOrder.at(i)) << "position " << i;
    // The new events follow in code order.
    for (qsizetype i = PreviousOrder.size() + 1; i < events.size(); ++i)
        EXPECT_LT(events.at(i - 1).code, events.at(i).code) << events.at(i).code.constData();

    // Events the installers asked for, from every group of the standard.
    for (const char* code :
         {"1144", "1145", "1146", "1162", "1200", "1206", "1305", "1306", "1309", "1311", "1321", "1344", "1350",
          "1354", "1381", "1403", "1407", "1408", "1441", "1461", "1570", "1601", "1603", "1607", "1627", "1628"}) {
        EXPECT_GE(CidDescriptionFile::indexOfCode(events, code), 0) << code;
    }
    QMap<char, int> perGroup;
    for (const CidDescription& d : events)
        ++perGroup[d.code.at(1)];
    const QMap<char, int> expected{{'1', 49}, {'2', 7}, {'3', 66}, {'4', 48}, {'5', 22}, {'6', 26}};
    EXPECT_EQ(perGroup, expected);
}

TEST(ShippedContactIdList, EveryEventHasItsOwnNameInEveryShippedLanguage)
{
    const QList<CidDescription> events = shippedEvents();
    ASSERT_EQ(events.size(), ShippedEventCount);
    qel::lang::LanguageList table;
    const auto loaded = qel::lang::loadLanguageFile(shipped("comps.txt"), table);
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    ASSERT_EQ(table.size(), 3);

    for (const qel::lang::Language& language : table) {
        SCOPED_TRACE(language.name.toStdString());
        const PhraseSource phrases = [&language](int n) {
            return n >= 1 && n <= language.phrases.size() ? language.phrases.at(n - 1).text : QByteArray();
        };
        QList<CidDescription> translated = events;
        CidDescriptionFile::translate(translated, phrases);
        QSet<QByteArray> names;
        for (const CidDescription& d : translated) {
            SCOPED_TRACE(d.code.toStdString());
            // The phrase exists in this language and holds the name (for event names: nothing but the name).
            const QByteArray phrase = phrases(d.phraseNr);
            ASSERT_FALSE(phrase.isEmpty());
            EXPECT_EQ(d.name, qel::lang::helpCaption(phrase));
            if (d.phraseNr >= P::FirstEventName) {
                EXPECT_EQ(d.name, phrase);
            }
            EXPECT_LE(d.name.size(), 50);
            // The loader finds a chosen event again by its name, so no two may share one.
            EXPECT_FALSE(names.contains(d.name)) << d.name.toStdString();
            names.insert(d.name);
            if (language.name == "English") {
                EXPECT_EQ(d.name, d.originalName) << "the file's name is the English caption";
            } else {
                EXPECT_NE(d.name, d.originalName) << "falls back to English";
            }
            if (language.name == "Russian") {
                const QString wide = qel::lang::toUnicode(d.name, qel::lang::codePageOfCharset(language.charset));
                EXPECT_TRUE(wide.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]")))) << wide.toStdString();
            }
        }
    }
}

TEST(ShippedContactIdList, TemplatesKeepTheEventByItsCodeWhateverTheListOrder)
{
    // What an installer chose on each input with the previous list: event, group number, zone/user number.
    struct Choice
    {
        QByteArray code;
        int group;
        int item;
    };
    const Choice choices[] = {
        {"1130", 1, 3}, {"1401", 2, 5}, {"1602", 0, 0}, {"1441", 1, 2},
        {"1384", 1, 6}, {"1101", 1, 7}, // its item was a user in the previous list and is a zone now: the number stays
    };
    const QList<CidDescription> previous = previousEvents();
    ASSERT_EQ(previous.size(), 35);
    ConfigModel source;
    source.context().setFirmwareVersion(4005);
    source.setCidDescriptions(previous);
    QList<QByteArray> blocks;
    for (int i = 0; i < ConfigModel::InputCount; ++i) {
        const Choice& c = choices[i];
        InputEditing::selectInputEvent(source, i, int(CidDescriptionFile::indexOfCode(previous, c.code)));
        InputState s = source.inputState(i);
        ASSERT_GE(s.eventIndex, 0) << c.code.constData();
        const int numbers[2] = {c.group, c.item};
        for (int k = 0; k < 2; ++k) {
            if (s.elements[k].inUse)
                s.elements[k].row = numbers[k] - s.elements[k].offset;
        }
        source.setInputState(i, s);
        blocks << InputEditing::encodeInput(source, i).cid;
    }
    const QList<QByteArray> lines = TemplateFile::buildLines(source, "English");
    // The template holds the block itself: 1130, group 1, zone 3 is 6, 0x13, 0x00, 0x10, 0x03.
    EXPECT_TRUE(lines.contains("CID0=6\t19\t0\t16\t3\t"));

    TemplateLanguages languages;
    languages.names = {"English", "Lithuanian", "Russian"};
    // Loaded with the shipped list and with the shipped list upside down: the same events, numbers and blocks.
    QList<CidDescription> reversed = shippedEvents();
    std::reverse(reversed.begin(), reversed.end());
    for (const QList<CidDescription>& list : {shippedEvents(), reversed}) {
        ConfigModel target;
        target.context().setFirmwareVersion(4005);
        target.setCidDescriptions(list);
        ASSERT_TRUE(TemplateFile::apply(lines, target, languages).ok());
        for (int i = 0; i < ConfigModel::InputCount; ++i) {
            const InputState& s = target.inputState(i);
            ASSERT_GE(s.eventIndex, 0) << choices[i].code.constData();
            EXPECT_EQ(list.at(s.eventIndex).code, choices[i].code);
            EXPECT_EQ(s.elements[0].number(), choices[i].group) << choices[i].code.constData();
            EXPECT_EQ(s.elements[1].number(), choices[i].item) << choices[i].code.constData();
            EXPECT_EQ(InputEditing::encodeInput(target, i).cid, blocks.at(i)) << choices[i].code.constData();
        }
        EXPECT_EQ(TemplateFile::buildLines(target, "English"), lines);
    }

    // A template that uses an event the previous list lacks keeps its block there, untouched, shown as the
    // custom event.
    ConfigModel current;
    current.context().setFirmwareVersion(4005);
    current.setCidDescriptions(shippedEvents());
    InputEditing::selectInputEvent(current, 0, int(CidDescriptionFile::indexOfCode(current.cidDescriptions(), "1162")));
    const QList<QByteArray> newer = TemplateFile::buildLines(current, "English");
    ConfigModel older;
    older.context().setFirmwareVersion(4005);
    older.setCidDescriptions(previous);
    ASSERT_TRUE(TemplateFile::apply(newer, older, languages).ok());
    EXPECT_EQ(older.inputState(0).eventIndex, int(previous.size()));
    EXPECT_TRUE(InputEditing::customEventChosen(older, 0));
    EXPECT_EQ(InputEditing::encodeInput(older, 0).cid, InputEditing::encodeInput(current, 0).cid);
}

// The words for alarm, tamper and battery read the same in the SMS defaults, the event names and the voice
// phrase list of each language.
TEST(ShippedTranslations, AlarmTamperAndBatteryUseOneWordPerLanguage)
{
    qel::lang::LanguageList table;
    ASSERT_TRUE(qel::lang::loadLanguageFile(shipped("comps.txt"), table).ok);
    auto phrase = [&](const QByteArray& language, int n) {
        for (const qel::lang::Language& l : table) {
            if (l.name == language)
                return qel::lang::helpCaption(l.phrases.value(n - 1).text);
        }
        return QByteArray();
    };
    auto voice = [](const QByteArray& language, int number) {
        const auto list =
            VoicePhraseList::load(VoicePhraseList::fileFor(shipped("voice phrases"), QString::fromLatin1(language)));
        if (list) {
            for (const VoicePhrase& p : *list) {
                if (p.number == number)
                    return p.caption;
            }
        }
        return QByteArray("<missing>");
    };
    struct Case
    {
        QByteArray language;
        int phrase; // SMS default or event caption
        int voice;  // voice phrase with the same meaning
    };
    const Case cases[] = {
        {"English", 1, 719},   {"Lithuanian", 1, 719},   {"Russian", 1, 719},   // alarm
        {"English", 11, 723},  {"Lithuanian", 11, 723},  {"Russian", 11, 723},  // tamper (SMS)
        {"English", 125, 723}, {"Lithuanian", 125, 723}, {"Russian", 125, 723}, // tamper (event 137)
        {"English", 14, 727},  {"Lithuanian", 133, 727}, {"Russian", 133, 727}, // low battery
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(phrase(c.language, c.phrase).isEmpty());
        QByteArray expected = voice(c.language, c.voice);
        // SMS texts spell the one letter the module's Lithuanian page cannot keep apart from its capital
        // ("ž", windows-1257 0xFE) plain.
        if (c.language == "Lithuanian" && c.phrase < P::SmsPhraseDefaults + P::SmsPhraseDefaultCount)
            expected.replace('\xFE', 'z');
        EXPECT_EQ(phrase(c.language, c.phrase), expected)
            << c.language.constData() << " phrase " << c.phrase << ", voice " << c.voice;
    }
}
TEST(ShippedApnList, EveryLineParsesWithoutDuplicates)
{
    const QByteArray content = readAll(shipped("APN.txt"));
    ASSERT_TRUE(content.startsWith("\xEF\xBB\xBF"));
    const QString text = ApnList::decode(content);
    const QList<TAPNItem> items = ApnList::parse(text);
    EXPECT_GE(items.size(), 25);

    // Every line is a location or an operator of one; nothing is skipped as orphan or empty.
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    qsizetype operators = 0;
    for (const TAPNItem& item : items)
        operators += item.operators.size();
    EXPECT_EQ(lines.size(), items.size() + operators);
    EXPECT_TRUE(lines.first().startsWith(QLatin1Char('&')));

    QSet<QString> names;
    QSet<int> geoIds;
    const QRegularExpression apn(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]*$"));
    for (const TAPNItem& item : items) {
        SCOPED_TRACE(item.name.toStdString());
        EXPECT_FALSE(names.contains(item.name));
        names.insert(item.name);
        EXPECT_NE(item.geoId, 0);
        EXPECT_FALSE(geoIds.contains(item.geoId)) << item.geoId;
        geoIds.insert(item.geoId);
        EXPECT_FALSE(item.operators.isEmpty());
        QSet<QString> operatorNames;
        for (const TOperator& op : item.operators) {
            EXPECT_FALSE(op.name.isEmpty());
            EXPECT_FALSE(operatorNames.contains(op.name)) << op.name.toStdString();
            operatorNames.insert(op.name);
            ASSERT_FALSE(op.apns.isEmpty()) << op.name.toStdString();
            for (const QString& name : op.apns)
                EXPECT_TRUE(apn.match(name).hasMatch()) << op.name.toStdString() << ": " << name.toStdString();
        }
    }

    // The APN search preselects by the system's nation identifier.
    struct Case
    {
        int geoId;
        const char* name;
    };
    for (const Case& c : {Case{141, "Lithuania"}, Case{118, "Italy"}, Case{217, "Spain"}, Case{21, "Belgium"},
                          Case{193, "Portugal"}, Case{244, "United States"}}) {
        const qsizetype at = ApnList::indexOfGeoId(items, c.geoId);
        ASSERT_GE(at, 0) << c.name;
        EXPECT_EQ(items.at(at).name, QString::fromLatin1(c.name));
    }
}

// Every setting a template carries has a name in every shipped language: the English phrase is the name scripts
// and files use, and the others are translated (an all-capitals name such as "APN" may stay as it is).
TEST(ShippedSettingNames, EverySettingIsNamedInEveryShippedLanguage)
{
    qel::lang::LanguageList table;
    const auto loaded = qel::lang::loadLanguageFile(shipped("comps.txt"), table);
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    for (const ModuleSetting& row : ModuleSettings::all()) {
        SCOPED_TRACE(row.key);
        const SettingNameDefault* name = ModuleSettings::nameOf(row);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(QString::fromLatin1(name->english).contains(QLatin1String("%1")), row.numbered());
        for (const qel::lang::Language& language : table) {
            SCOPED_TRACE(language.name.toStdString());
            ASSERT_LE(name->phrase, language.phrases.size());
            const QByteArray phrase = language.phrases.at(name->phrase - 1).text;
            ASSERT_FALSE(phrase.isEmpty());
            if (language.name == "English") {
                EXPECT_EQ(phrase, QByteArray(name->english));
            } else if (QByteArray(name->english).toUpper() != name->english) {
                EXPECT_NE(phrase, QByteArray(name->english));
            }
            EXPECT_EQ(phrase.contains("%1"), row.numbered());
        }
    }
    EXPECT_EQ(ModuleSettings::readableName("PhoneNr3"), QStringLiteral("user 4 number"));
    EXPECT_EQ(ModuleSettings::readableName("NoSuchKey"), QStringLiteral("NoSuchKey"));
}
