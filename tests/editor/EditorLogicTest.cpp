// The editor's table work without widgets: entry rows, list items, completion, new languages, help texts,
// edited-text encoding and where comps.txt lives.

#include "EditedText.h"
#include "EntryListModel.h"
#include "EntryRow.h"
#include "HelpText.h"
#include "LanguageCompletion.h"
#include "LanguageFileLocation.h"
#include "ListItems.h"
#include "NewLanguage.h"

#include "CodePage.h"
#include "PhraseNumbers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qel::editor;
using qel::lang::FileMark;
using qel::lang::Language;
using qel::lang::LanguageList;

namespace {

// Positions in Language::phrases (the phrase's number minus one) of the first and last phrase with help.
constexpr int FirstHelpIndex = qel::lang::phrase::FirstHelpPhrase - 1;
constexpr int LastHelpIndex = qel::lang::phrase::LastHelpPhrase - 1;

Language sampleLanguage()
{
    Language language;
    language.name = "English";
    language.codePage = 1250;
    qel::lang::Form form{"TFRForm", "Main window", {}};
    form.components = {
        {"Label1", "TTntLabel", "Name", "Your name"},
        {"Combo1", "ttntcombobox", "Red\t\tBlue", ""},
        {"Tab1", "TTabSheet", "General", ""},
        {"Empty1", "TLabel", "", "hint only"},
        {"Radio1", "TTntRadioGroup", "Mode", "One\tTwo"},
    };
    language.forms = {form, qel::lang::Form{"TEmpty", "", {{"Button1", "TButton", "OK", ""}}}};
    for (int n = 1; n <= 112; ++n)
        language.phrases.append({QByteArray("Phrase ") + QByteArray::number(n)});
    language.phrases[1].text.clear();
    language.phrases[FirstHelpIndex].text = "Fire\\Detector\\Event";
    language.phrases[FirstHelpIndex + 1].text = "Smoke\\";
    return language;
}

QByteArray cp1257(const QString& text)
{
    return *qel::lang::fromUnicode(text, 1257);
}

} // namespace

TEST(EditorEntryList, RowsInFileOrderSkippingEmptyTexts)
{
    const QList<EntryRow> rows = buildEntryList(sampleLanguage());
    const QList<EntryRow> head{
        {EntryKind::FormCaption, 0, -1, -1, false},
        {EntryKind::ComponentCaption, 0, 0, -1, true},
        {EntryKind::ListItem, 0, 1, 0, false},
        {EntryKind::ListItem, 0, 1, 2, false}, // the empty item 1 gets no row, positions stay
        {EntryKind::ComponentCaption, 0, 2, -1, false},
        {EntryKind::ComponentCaption, 0, 4, -1, true},
        // form 1 has an empty caption: only its button
        {EntryKind::ComponentCaption, 1, 0, -1, true},
        {EntryKind::Phrase, -1, 0, -1, false},
        {EntryKind::Phrase, -1, 2, -1, false}, // phrase 2 is empty
    };
    ASSERT_EQ(rows.size(), head.size() - 2 + 111);
    EXPECT_EQ(rows.mid(0, head.size()), head);
    // The phrases of the help range carry the help mark, by number alone.
    for (const EntryRow& row : rows) {
        if (row.kind == EntryKind::Phrase) {
            EXPECT_EQ(row.hasHelpMark, row.index >= FirstHelpIndex && row.index <= LastHelpIndex) << row.index;
        }
    }
}

TEST(EditorEntryList, ShownTextAndHelpMarks)
{
    Language language = sampleLanguage();
    const EntryRow help{EntryKind::Phrase, -1, FirstHelpIndex, -1, true};
    const EntryRow emptyHelp{EntryKind::Phrase, -1, FirstHelpIndex + 1, -1, true};
    const EntryRow plain{EntryKind::Phrase, -1, 5, -1, false};
    const EntryRow label{EntryKind::ComponentCaption, 0, 0, -1, true};
    const EntryRow tab{EntryKind::ComponentCaption, 0, 2, -1, false};
    const EntryRow item{EntryKind::ListItem, 0, 1, 2, false};
    // Help outside the marked rows: a phrase before the help range with a backslash, a tab sheet with a hint.
    language.phrases[5].text = "Six\\help";
    language.forms[0].components[2].hint = "Tab hint";

    EXPECT_EQ(*shownText(language, help), "Fire");
    EXPECT_EQ(*shownText(language, plain), "Six\\help");
    EXPECT_EQ(*shownText(language, item), "Blue");
    EXPECT_EQ(*entryText(language, item), "Red\t\tBlue");

    struct Case
    {
        EntryRow row;
        FileMark mark;
        bool shows;
        bool hasHelp;
    };
    const Case cases[] = {
        {help, FileMark::Qel3, true, true},
        {help, FileMark::Qel2, false, false},     // phrases show no mark for QEL2 files
        {emptyHelp, FileMark::Qel3, true, false}, // a backslash with nothing after it is no help
        {plain, FileMark::Qel3, false, false},    // the red mark recolours a shown mark, it adds none
        {label, FileMark::Qel2, true, true},      // hint "Your name"
        {tab, FileMark::Qel2, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(showsHelpMark(c.row, c.mark), c.shows) << int(c.row.kind) << " " << c.row.index;
        EXPECT_EQ(rowHasHelp(language, c.row, c.mark), c.hasHelp) << int(c.row.kind) << " " << c.row.index;
    }
}

TEST(EditorEntryList, StoringAnEditKeepsHelpAndMissingEntriesChangeNothing)
{
    Language language = sampleLanguage();
    ASSERT_TRUE(storeShownText(language, {EntryKind::Phrase, -1, FirstHelpIndex, -1, true}, "Blaze"));
    EXPECT_EQ(language.phrases[FirstHelpIndex].text, "Blaze\\Detector\\Event");
    ASSERT_TRUE(storeShownText(language, {EntryKind::Phrase, -1, 5, -1, false}, "Six\\x"));
    EXPECT_EQ(language.phrases[5].text, "Six\\x");
    ASSERT_TRUE(storeShownText(language, {EntryKind::ListItem, 0, 1, 1, false}, "Green"));
    EXPECT_EQ(language.forms[0].components[1].caption, "Red\tGreen\tBlue");

    const Language before = language;
    EXPECT_FALSE(storeShownText(language, {EntryKind::Phrase, -1, 500, -1, false}, "x"));
    EXPECT_FALSE(storeShownText(language, {EntryKind::ComponentCaption, 3, 0, -1, true}, "x"));
    EXPECT_FALSE(storeShownText(language, {EntryKind::ListItem, 0, 9, 0, false}, "x"));
    EXPECT_EQ(language, before);
}

TEST(EditorListItems, ReplaceListItem)
{
    struct Case
    {
        QByteArray list;
        int position;
        QByteArray item;
        QByteArray expected;
    };
    const Case cases[] = {
        {"a\tb\tc", 1, "X", "a\tX\tc"},
        {"a\tb\tc", 0, "X", "X\tb\tc"},
        {"a\tb\tc", 2, "X", "a\tb\tX"},
        {"a\tb", 3, "X", "a\tb\t\tX"}, // two items, an empty item, the new item
        {"", 0, "X", "X"},
        {"a\t\tc", 1, "", "a\t\tc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replaceListItem(c.list, c.position, c.item), c.expected) << c.list.constData() << c.position;
        EXPECT_EQ(listItem(c.expected, c.position), c.item);
    }
}

TEST(EditorCompletion, CopiesMissingFormsComponentsAndPhrasesFromTheFirstLanguage)
{
    const Language first = sampleLanguage();
    Language second;
    second.name = "Lietuviu";
    second.forms = {first.forms[0]};
    second.forms[0].caption = "Pagrindinis";
    second.forms[0].components.resize(2);
    second.phrases = first.phrases.mid(0, 107);
    second.phrases[0].text = "Aliarmas";
    Language third = first; // complete, with an extra phrase of its own
    third.phrases.append({"Extra"});

    LanguageList table{first, second, third};
    EXPECT_TRUE(completeLanguages(table));
    EXPECT_EQ(table[1].forms.size(), 2);
    EXPECT_EQ(table[1].forms[0].caption, "Pagrindinis"); // own texts stay
    EXPECT_EQ(table[1].forms[0].components, first.forms[0].components);
    EXPECT_EQ(table[1].forms[1], first.forms[1]);
    EXPECT_EQ(table[1].phrases.size(), first.phrases.size());
    EXPECT_EQ(table[1].phrases[0].text, "Aliarmas");
    EXPECT_EQ(table[1].phrases.mid(107), first.phrases.mid(107));
    EXPECT_EQ(table[2], third);

    EXPECT_FALSE(completeLanguages(table)); // nothing left to copy
    LanguageList empty;
    EXPECT_FALSE(completeLanguages(empty));
}

TEST(EditorNewLanguage, ChecksInOrderAndTheirTexts)
{
    struct Case
    {
        QByteArray name;
        int codePage;
        int charset;
        QString error;
    };
    const Case cases[] = {
        {"", -1, -1, "Enter language name"},
        {"", 2, 2, "Enter language name"},
        {"Latvian", -1, -1, "Select QEL2 Codepage"},
        {"Latvian", 12, 2, "Select QEL2 Codepage"},
        {"English", 0, -1, "Language already exsists"},
        {"English", 0, 2, "Language already exsists"},
        {"Latvian", 5, -1, "Select CharSet"},
        {"Latvian", 5, 8, "Select CharSet"},
    };
    for (const Case& c : cases) {
        LanguageList table{sampleLanguage()};
        const AddLanguageResult result = addLanguage(table, 0, c.name, c.codePage, c.charset);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error) << c.name.constData();
        EXPECT_EQ(table.size(), 1);
    }

    // Names are kept cut to 30 characters: a longer name whose first 30 are taken would be a second
    // language of the same name, which no language choice by name could ever reach.
    LanguageList table{sampleLanguage()};
    table[0].name = "A language name of thirty char";
    ASSERT_EQ(table[0].name.size(), 30);
    EXPECT_EQ(addLanguage(table, 0, table[0].name + "s", 0, 2).error, QStringLiteral("Language already exsists"));
    EXPECT_EQ(table.size(), 1);
}

TEST(EditorNewLanguage, CopiesTheSourceLanguageWithTheChosenCharset)
{
    struct Case
    {
        int choice;
        int charset;
        int codePage;
    };
    const Case cases[] = {{0, 255, 1250}, {1, 238, 1250}, {2, 186, 1257}, {3, 204, 1251},
                          {4, 0, 1250},   {5, 161, 1253}, {6, 162, 1254}, {7, 163, 1258}};
    for (const Case& c : cases) {
        LanguageList table{sampleLanguage(), sampleLanguage()};
        table[1].name = "Second";
        table[1].phrases[0].text = "Second's phrase";
        const AddLanguageResult result = addLanguage(table, 1, "english-with-a-name-longer-than-thirty", 6, c.choice);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        ASSERT_EQ(table.size(), 3);
        const Language& added = table[2];
        EXPECT_EQ(added.name, "english-with-a-name-longer-tha"); // cut to 30, case counts for the check
        EXPECT_EQ(added.charset, c.charset);
        EXPECT_EQ(added.codePage, c.codePage);
        EXPECT_EQ(added.moduleCodePage, 6);
        EXPECT_EQ(added.codePageName, "Portuguese");
        EXPECT_EQ(added.forms, table[1].forms);
        EXPECT_EQ(added.phrases, table[1].phrases);
    }
}

TEST(EditorHelpText, ReadAndStorePhraseHelpAndHints)
{
    Language language = sampleLanguage();
    const EntryRow help{EntryKind::Phrase, -1, FirstHelpIndex, -1, true};
    const EntryRow noBackslash{EntryKind::Phrase, -1, FirstHelpIndex + 2, -1, true};
    const EntryRow label{EntryKind::ComponentCaption, 0, 0, -1, true};

    EXPECT_EQ(*helpText(language, help), "Detector\\Event");
    EXPECT_EQ(*helpText(language, noBackslash), "");
    EXPECT_EQ(*helpText(language, label), "Your name");

    ASSERT_TRUE(storeHelpText(language, help, "New\\lines"));
    EXPECT_EQ(language.phrases[FirstHelpIndex].text, "Fire\\New\\lines");
    ASSERT_TRUE(storeHelpText(language, noBackslash, "Help"));
    EXPECT_EQ(language.phrases[FirstHelpIndex + 2].text, "Phrase 112\\Help");
    ASSERT_TRUE(storeHelpText(language, help, ""));
    EXPECT_EQ(language.phrases[FirstHelpIndex].text, "Fire\\");
    ASSERT_TRUE(storeHelpText(language, label, "Full name"));
    EXPECT_EQ(language.forms[0].components[0].hint, "Full name");
    EXPECT_FALSE(storeHelpText(language, {EntryKind::Phrase, -1, 900, -1, true}, "x"));
}

TEST(EditorHelpText, LineBreaksNeverReachTheFile)
{
    const Language language = sampleLanguage();
    const EntryRow phrase{EntryKind::Phrase, -1, FirstHelpIndex, -1, true};
    const EntryRow label{EntryKind::ComponentCaption, 0, 0, -1, true};
    const EntryRow radio{EntryKind::ComponentCaption, 0, 4, -1, true};
    struct Case
    {
        EntryRow row;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {phrase, "one\r\ntwo\nthree\rfour", "one\\two\\three\\four"}, // help lines
        {phrase, "a\tb", "a b"},
        {label, "one\r\ntwo\n\tthree", "one two  three"},
        {radio, "One\nTwo\r\nThree", "One\tTwo\tThree"}, // the items of the group
        {label, QString::fromUtf16(u"a\u2029b"), "a b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(flattenHelpText(c.text, language, c.row), c.expected) << c.text.toStdString();
    EXPECT_EQ(flattenLine("a\r\nb\nc\td"), "a b c d");
}

TEST(EditorEditedText, RefusesCharactersTheCodePageCannotHold)
{
    Language lithuanian;
    lithuanian.name = cp1257(QStringLiteral("Lietuvių"));
    lithuanian.codePage = 1257;
    const EncodedText ok = encodeForLanguage(QStringLiteral("Žalia ąžuolas"), lithuanian);
    ASSERT_TRUE(ok.bytes);
    EXPECT_EQ(*ok.bytes, cp1257(QStringLiteral("Žalia ąžuolas")));
    EXPECT_EQ(qel::lang::toUnicode(*ok.bytes, 1257), QStringLiteral("Žalia ąžuolas"));

    const EncodedText refused = encodeForLanguage(QStringLiteral("Žalia Ж"), lithuanian);
    EXPECT_FALSE(refused.bytes);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("\"Ж\" (U+0416)"))) << refused.error.toStdString();
    EXPECT_TRUE(refused.error.contains(QStringLiteral("windows-1257")));
    EXPECT_TRUE(refused.error.contains(QStringLiteral("Lietuvių")));

    // Windows-1258 holds most Vietnamese letters only as a letter and combining marks, and text pasted in
    // decomposed form has to find the code page's own letters.
    Language vietnamese;
    vietnamese.name = "Tieng Viet";
    vietnamese.codePage = 1258;
    struct Case
    {
        const Language* language;
        QString typed;
        QByteArray expected;
    };
    const Case spellings[] = {
        {&vietnamese, QStringLiteral("Tiếng Việt"), QByteArray("Ti\xEA\xECng Vi\xEA\xF2t")},
        {&vietnamese, QStringLiteral("ờ ạ"), QByteArray("\xF5\xCC a\xF2")},
        {&lithuanian, QString::fromUtf16(u"s\u030Ca\u0328"), cp1257(QStringLiteral("šą"))},
    };
    for (const Case& c : spellings) {
        const EncodedText encoded = encodeForLanguage(c.typed, *c.language);
        ASSERT_TRUE(encoded.bytes) << encoded.error.toStdString();
        EXPECT_EQ(*encoded.bytes, c.expected) << c.typed.toStdString();
        EXPECT_EQ(qel::lang::toUnicode(*encoded.bytes, c.language->codePage).normalized(QString::NormalizationForm_C),
                  c.typed.normalized(QString::NormalizationForm_C));
    }
    EXPECT_FALSE(encodeForLanguage(QStringLiteral("ế Ж"), vietnamese).bytes);

    const EncodedText emoji = encodeForLanguage(QString::fromUtf8("a \xF0\x9F\x98\x80"), lithuanian);
    EXPECT_FALSE(emoji.bytes);
    EXPECT_TRUE(emoji.error.contains(QStringLiteral("U+1F600"))) << emoji.error.toStdString();
}

TEST(EditorEntryListModel, FilterSearchesEntryTextsInUnicodeLetterCaseIgnored)
{
    LanguageList table{sampleLanguage()};
    table[0].codePage = 1257;
    table[0].forms[0].components[1].caption = cp1257(QStringLiteral("Raudona\tŽalia\tMėlyna"));
    EntryListModel model(&table);
    model.setRows(buildEntryList(table[0]));
    model.setLanguage(0);
    model.setEditable(true);

    const auto visibleRows = [&](const QString& filter) {
        QList<int> rows;
        const QList<bool> visible = model.matchRows(filter);
        for (int r = 0; r < visible.size(); ++r)
            if (visible[r])
                rows << r;
        return rows;
    };
    // Every item row of the combo box searches the whole item list.
    EXPECT_EQ(visibleRows(QStringLiteral("žALIA")), (QList<int>{2, 3, 4}));
    // A letter typed or pasted as letter and mark finds the composed letter, and the other way round.
    EXPECT_EQ(visibleRows(QString::fromUtf16(u"z\u030CALIA")), (QList<int>{2, 3, 4}));
    EXPECT_EQ(visibleRows(QStringLiteral("detector")), (QList<int>{7 + FirstHelpIndex})); // help text is searched too
    EXPECT_EQ(visibleRows(QString()).size(), model.rowCount());
    EXPECT_TRUE(visibleRows(QStringLiteral("no such text")).isEmpty());

    // A pasted line break or tab cannot split the line or the item list: each becomes a space.
    ASSERT_TRUE(model.setData(model.index(3, EntryListModel::TextColumn), QStringLiteral("Ža\r\nlia\tx")));
    EXPECT_EQ(table[0].forms[0].components[1].caption, cp1257(QStringLiteral("Raudona\tŽa lia x\tMėlyna")));
    // A character the code page cannot hold is refused and reported.
    QString refusal;
    QObject::connect(&model, &EntryListModel::editRefused, [&](const QString& message) { refusal = message; });
    EXPECT_FALSE(model.setData(model.index(3, EntryListModel::TextColumn), QStringLiteral("Ж")));
    EXPECT_TRUE(refusal.contains(QStringLiteral("windows-1257")));
    EXPECT_EQ(table[0].forms[0].components[1].caption, cp1257(QStringLiteral("Raudona\tŽa lia x\tMėlyna")));

    // Stored as letter and marks (Windows-1258), found by the composed letter typed.
    LanguageList vietnamese{sampleLanguage()};
    vietnamese[0].codePage = 1258;
    vietnamese[0].phrases[0].text = "Ti\xEA\xECng Vi\xEA\xF2t";
    EntryListModel vietnameseModel(&vietnamese);
    vietnameseModel.setRows(buildEntryList(vietnamese[0]));
    vietnameseModel.setLanguage(0);
    const QList<bool> found = vietnameseModel.matchRows(QStringLiteral("TIẾNG việt"));
    EXPECT_EQ(found.count(true), 1);
    EXPECT_TRUE(found.value(7)); // phrase 1 follows the seven rows of the forms

    // An edit is found by the next pass.
    ASSERT_TRUE(model.setData(model.index(1, EntryListModel::TextColumn), QStringLiteral("Vardas")));
    EXPECT_EQ(visibleRows(QStringLiteral("vardas")), (QList<int>{1}));
}

// The loader refuses a language file with an empty phrase, so an edit may not leave one behind; a help
// phrase whose caption is cleared keeps its help and is accepted.
TEST(EditorEntryListModel, AnEditNeverLeavesAnEmptyPhrase)
{
    LanguageList table{sampleLanguage()};
    const QList<EntryRow> rows = buildEntryList(table[0]);
    EntryListModel model(&table);
    model.setRows(rows);
    model.setLanguage(0);
    model.setEditable(true);
    const auto rowOfPhrase = [&](int index) {
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].kind == EntryKind::Phrase && rows[r].index == index)
                return r;
        return -1;
    };
    QString refusal;
    QObject::connect(&model, &EntryListModel::editRefused, [&](const QString& message) { refusal = message; });

    const struct
    {
        int phrase;
        QString typed;
        bool accepted;
        QByteArray stored;
    } cases[] = {
        {0, QString(), false, "Phrase 1"},
        {0, QStringLiteral("\r\n"), true, " "}, // a pasted break becomes a blank: not empty
        {FirstHelpIndex, QString(), true, "\\Detector\\Event"},
        {FirstHelpIndex + 1, QString(), true, "\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        refusal.clear();
        const int row = rowOfPhrase(c.phrase);
        ASSERT_GE(row, 0);
        EXPECT_EQ(model.setData(model.index(row, EntryListModel::TextColumn), c.typed), c.accepted);
        EXPECT_EQ(table[0].phrases[c.phrase].text, c.stored);
        EXPECT_EQ(refusal.contains(QStringLiteral("empty phrase")), !c.accepted);
    }
}

TEST(EditorLanguageFileLocation, BesideTheProgramOrASeededUserCopy)
{
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("portable"));
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    const QString installed = root.filePath(QStringLiteral("usr/share/qel4m"));
    const QString user = root.filePath(QStringLiteral("home/.local/share/qel4m"));
    for (const QString& dir : {program, bin, installed})
        ASSERT_TRUE(QDir().mkpath(dir));
    auto writeFile = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    writeFile(QDir(installed).filePath(QStringLiteral("comps.txt")), "%English\t0\t0\r\n");
    writeFile(QDir(program).filePath(QStringLiteral("comps.txt")), "%Portable\t0\t0\r\n");

    // A writable program folder holding the language file is used as it is (portable use).
    const LanguageFileLocation portable{{program, {installed}, user, {}}};
    EXPECT_EQ(portable.languageFile(), QDir(program).filePath(QStringLiteral("comps.txt")));

    // An installed program, even in a folder the user may write to, edits the user's copy, made from the
    // installed file once and then kept.
    const LanguageFileLocation installedProgram{{bin, {installed}, user, {}}};
    QString error;
    const QString path = installedProgram.languageFile(&error);
    EXPECT_EQ(path, QDir(user).filePath(QStringLiteral("comps.txt")));
    EXPECT_TRUE(error.isEmpty());
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    EXPECT_EQ(copy.readAll(), "%English\t0\t0\r\n");
    copy.write("$edited\r\n");
    copy.close();
    EXPECT_EQ(installedProgram.languageFile(), path);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "%English\t0\t0\r\n$edited\r\n");
}
