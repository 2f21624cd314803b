/*
 * Checks saveLanguageFile in three ways: the exact bytes written for each file mark, that both
 * reader variants get back a table equal to the one saved, and that texts which would break the
 * tab-and-line layout are refused. When a save is refused, the file already on disk is left as it
 * was. Every test builds on smallTable, two languages whose forms hold a plain label, a combo and
 * a radio group.
 */
#include "LanguageFileWriter.h"
#include "LanguageFileReader.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace qel::lang;

namespace {

// Two small languages with every kind of entry, including the combo and radio-group layouts.
LanguageList smallTable()
{
    Language english{"English", 0, 0, {}, {{"Yes"}, {"Fire\\help one\\help two"}}, 1250, "English"};
    english.forms = {
        Form{"Form1",
             "Main",
             {Component{"Label1", "TTntLabel", "Zone:", "zone hint"}, Component{"Combo1", "TTntComboBox", "a\t\tc", ""},
              Component{"Group1", "TRadioGroup", "Mode", "one\ttwo"}}},
        Form{"Form2", "", {}}};
    Language lithuanian{"Lithuanian", 186, 2, {}, {{"Taip"}, {"Gaisras\\\xE0"}}, 1257, "Lithuanian"};
    lithuanian.forms = english.forms;
    // This byte, like the one in the Lithuanian phrase above, appears unchanged in the written
    // file, as the expected bytes below show.
    lithuanian.forms[0].caption = "Pagrindinis \xE8";
    return {english, lithuanian};
}

TEST(LangWriter, WritesTheFixedLayoutByteForByte)
{
    // The header carries the mark's version. Each language then lists its forms, each form
    // followed by its components, and its phrases come last. A combo writes its tab-filled caption
    // with no hint field, a radio group writes its items after the caption, and a form with an
    // empty caption still gets its tab.
    const QByteArray expected = "@FileVersion\t3.00\r\n"
                                "%English\t0\t0\r\n"
                                "=Form1\tMain\r\n"
                                "&Label1\tTTntLabel\tZone:\tzone hint\r\n"
                                "&Combo1\tTTntComboBox\ta\t\tc\r\n"
                                "&Group1\tTRadioGroup\tMode\tone\ttwo\r\n"
                                "=Form2\t\r\n"
                                "$Yes\r\n"
                                "$Fire\\help one\\help two\r\n"
                                "%Lithuanian\t186\t2\r\n"
                                "=Form1\tPagrindinis \xE8\r\n"
                                "&Label1\tTTntLabel\tZone:\tzone hint\r\n"
                                "&Combo1\tTTntComboBox\ta\t\tc\r\n"
                                "&Group1\tTRadioGroup\tMode\tone\ttwo\r\n"
                                "=Form2\t\r\n"
                                "$Taip\r\n"
                                "$Gaisras\\\xE0\r\n";
    TestFiles files;
    const QString path = files.path("comps.txt");
    const LanguageSaveResult result = saveLanguageFile(path, smallTable(), FileMark::Qel3);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(files.read(path), expected);

    // An empty table still writes the header line, here with Qel2's version.
    ASSERT_TRUE(saveLanguageFile(path, {}, FileMark::Qel2).ok);
    EXPECT_EQ(files.read(path), QByteArray("@FileVersion\t2.00\r\n"));
}

TEST(LangWriter, WriteThenReadGivesTheSameTable)
{
    LanguageList table = smallTable();
    table[1].phrases.append(Phrase{""}); // the editor keeps empty phrases
    table[0].moduleCodePage = 11;
    table[0].codePageName = "Turkish";
    table[0].forms[0].caption = QByteArray(150, 'c'); // the editor keeps long captions
    // Both marks must round-trip through the editor reader, which also reports the mark it found.
    // Table equality covers the empty phrase, the 150-byte caption, the changed module code page
    // and the code page name.
    for (const FileMark mark : {FileMark::Qel2, FileMark::Qel3}) {
        TestFiles files;
        const QString path = files.path("comps.txt");
        ASSERT_TRUE(saveLanguageFile(path, table, mark).ok);
        LanguageList readBack;
        const LanguageLoadResult result = loadLanguageFile(path, readBack, ReaderVariant::Editor);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.fileMark, mark);
        EXPECT_EQ(readBack, table);
    }
}

TEST(LangWriter, LoaderReadsTheWrittenFileToo)
{
    TestFiles files;
    const QString path = files.path("comps.txt");
    // The loader reads the Qel2 file back equal to smallTable, because nothing in the table
    // reaches its caption cut or its empty-phrase rule.
    ASSERT_TRUE(saveLanguageFile(path, smallTable(), FileMark::Qel2).ok);
    LanguageList readBack;
    ASSERT_TRUE(loadLanguageFile(path, readBack, ReaderVariant::Loader).ok);
    EXPECT_EQ(readBack, smallTable());
}

TEST(LangWriter, RefusesTextsThatWouldBreakTheLayoutAndKeepsTheOldFile)
{
    struct BrokenCase
    {
        const char* what;
        void (*breakIt)(LanguageList&);
    };
    // Each case breaks one field in a fresh copy of the table. A tab or line break inside a text,
    // or an empty name or class, would make the file read back differently. The save must fail
    // with a message naming comps.txt, and the old contents must stay.
    const BrokenCase cases[] = {
        {"line break in a phrase", [](LanguageList& t) { t[1].phrases[0].text = "two\r\nlines"; }},
        {"tab in a phrase", [](LanguageList& t) { t[0].phrases[1].text = "a\tb"; }},
        {"tab in a form caption", [](LanguageList& t) { t[0].forms[0].caption = "a\tb"; }},
        {"tab in a label hint", [](LanguageList& t) { t[0].forms[0].components[0].hint = "a\tb"; }},
        {"line break in a combo item", [](LanguageList& t) { t[0].forms[0].components[1].caption = "a\nb"; }},
        {"empty component class", [](LanguageList& t) { t[0].forms[0].components[0].className.clear(); }},
        {"empty form name", [](LanguageList& t) { t[1].forms[1].name.clear(); }},
        {"tab in a language name", [](LanguageList& t) { t[1].name = "Lt\t1"; }},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestFiles files;
        const QString path = files.write("old contents");
        LanguageList table = smallTable();
        c.breakIt(table);
        const LanguageSaveResult result = saveLanguageFile(path, table, FileMark::Qel3);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("Cannot save comps.txt: "))) << result.error.toStdString();
        EXPECT_EQ(files.read(path), QByteArray("old contents"));
    }
}

TEST(LangWriter, FailedWriteReportsThePath)
{
    TestFiles files;
    // A missing folder is created; a regular file where the folder should be cannot be.
    files.write("not a folder", QStringLiteral("blocked"));
    // This path lies under "blocked", which is a regular file, so the folder cannot be made and
    // the error must include the full path.
    const QString path = files.path("blocked/comps.txt");
    const LanguageSaveResult result = saveLanguageFile(path, smallTable(), FileMark::Qel3);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
}

} // namespace
