/*
 * Checks loadLanguageFile in its Loader and Editor variants on files written to a temporary
 * folder, and LanguageContext merging a user's older copy with installed copies. A table of line
 * cases runs each file through both variants. It compares the first bad line, the error text, and
 * how many languages and phrases are left afterwards. The variants differ on empty phrases,
 * phrases led by a tab, and the header's version field. Other tests cover missing or unreadable
 * files, how component fields split by class, cut names and captions, the file mark read from the
 * header, and appending to or emptying a table that already has languages.
 */
#include "LanguageFileReader.h"
#include "LanguageContext.h"
#include "TestFiles.h"

#include <QDir>
#include <cctype>

#include <gtest/gtest.h>

using namespace qel::lang;

namespace {

// One file run through both variants; each expected value comes as a loader/editor pair.
struct LineCase
{
    const char* name;
    QByteArray file;
    int loaderBadLine;   // 0: the loader reads the whole file
    int editorBadLine;   // 0: the editor reads the whole file
    int loaderLanguages; // languages in the table afterwards
    int editorLanguages;
    int loaderPhrases; // phrases of the last language afterwards (-1: no language)
    int editorPhrases;
};

const LineCase LineCases[] = {
    {"good file", "%En\t0\t0\r\n=F\tCap\r\n&L\tTLabel\tc\th\r\n$one\r\n$two\r\n", 0, 0, 1, 1, 2, 2},
    {"empty phrase", "%En\t0\t0\r\n$one\r\n$\r\n$three\r\n", 3, 0, 1, 1, 1, 3},
    {"phrase starting with a tab", "%En\t0\t0\r\n$\tafter tab\r\n", 2, 0, 1, 1, 0, 1},
    {"charset not a number", "%En\t0\t0\r\n$one\r\n%Lt\tBaltic\t2\r\n$x\r\n", 3, 3, 0, 0, -1, -1},
    {"module code page not a number", "%En\t0\t0\r\n%Lt\t186\tx\r\n", 2, 2, 0, 0, -1, -1},
    {"missing module code page", "%En\t0\r\n", 1, 1, 0, 0, -1, -1},
    {"comment, blank-led and header lines", "@FileVersion\t2.00\r\n#c\r\n x\r\n%En\t0\t0\r\n$one\r\n", 0, 0, 1, 1, 1,
     1},
    {"empty lines count for the number only", "%En\t0\t0\r\n\r\n\r\n$\r\n", 4, 0, 1, 1, 0, 1},
    {"form before any language", "=F\tCap\r\n%En\t0\t0\r\n", 1, 1, 0, 0, -1, -1},
    {"phrase before any language", "#c\r\n$one\r\n", 2, 2, 0, 0, -1, -1},
    {"component before any form", "%En\t0\t0\r\n&L\tTLabel\tc\th\r\n", 2, 2, 1, 1, 0, 0},
    {"component before the second language's first form", "%En\t0\t0\r\n=F\tCap\r\n%Lt\t186\t2\r\n&L\tTLabel\tc\th\r\n",
     4, 4, 2, 2, 0, 0},
    {"component before any language", "&L\tTLabel\tc\th\r\n", 1, 1, 0, 0, -1, -1},
    {"form without a name", "%En\t0\t0\r\n=\tCap\r\n", 2, 2, 1, 1, 0, 0},
    {"component without a name", "%En\t0\t0\r\n=F\tCap\r\n&\tTLabel\tc\r\n", 3, 3, 1, 1, 0, 0},
    {"component without a class", "%En\t0\t0\r\n=F\tCap\r\n&L\t\tc\r\n", 3, 3, 1, 1, 0, 0},
    {"header without 2 or 3 before the point", "@FileVersion\t1.23\r\n%En\t0\t0\r\n", 0, 1, 1, 0, 0, -1},
    {"header without a version", "@FileVersion\r\n%En\t0\t0\r\n", 0, 1, 1, 0, 0, -1},
    {"header whose version field lacks the mark, a later field has it", "@FileVersion\t1\t2.00\r\n%En\t0\t0\r\n", 0, 1,
     1, 0, 0, -1},
    {"nothing after the first bad line is read", "%En\t0\t0\r\n$\r\n%Lt\t186\t2\r\n=\r\n", 2, 4, 1, 2, 0, 0},
    {"LF and CR line ends", "%En\t0\t0\n$one\r$\n$three\r\n", 3, 0, 1, 1, 1, 3},
};

// Parameterised fixture; each LineCases entry becomes one test that is named after it.
class LangReaderLines : public testing::TestWithParam<LineCase>
{
};

TEST_P(LangReaderLines, ReportsTheFirstBadLineAndKeepsWhatWasRead)
{
    const LineCase& c = GetParam();
    // Each variant gets a fresh folder and table, so one variant's result cannot carry into the
    // other's check.
    for (const ReaderVariant variant : {ReaderVariant::Loader, ReaderVariant::Editor}) {
        const bool loader = variant == ReaderVariant::Loader;
        SCOPED_TRACE(loader ? "loader" : "editor");
        TestFiles files;
        LanguageList table;
        const LanguageLoadResult result = loadLanguageFile(files.write(c.file), table, variant);
        const int badLine = loader ? c.loaderBadLine : c.editorBadLine;
        EXPECT_EQ(result.ok, badLine == 0) << result.error.toStdString();
        EXPECT_EQ(result.badLine, badLine);
        if (badLine != 0) {
            // The two variants word the error differently, and both count lines from 1 with empty
            // lines included.
            const QString expected = loader ? QStringLiteral("%1 bloga eilute ZUVcomps.txt").arg(badLine)
                                            : QStringLiteral("comps.txt: error in line %1").arg(badLine);
            EXPECT_EQ(result.error, expected);
        }
        EXPECT_EQ(table.size(), loader ? c.loaderLanguages : c.editorLanguages);
        // -1 stands for an empty table, so it can be told apart from a last language that has no
        // phrases.
        const int phrases = table.isEmpty() ? -1 : int(table.last().phrases.size());
        EXPECT_EQ(phrases, loader ? c.loaderPhrases : c.editorPhrases);
    }
}

// Each character that is not a letter or digit in the case name becomes '_', because gtest accepts
// only alphanumerics and underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, LangReaderLines, testing::ValuesIn(LineCases),
                         [](const testing::TestParamInfo<LineCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(LangReader, MissingFileFailsWithItsNameInBothVariants)
{
    TestFiles files;
    for (const ReaderVariant variant : {ReaderVariant::Loader, ReaderVariant::Editor}) {
        LanguageList table;
        const LanguageLoadResult result = loadLanguageFile(files.path("comps.txt"), table, variant);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, QStringLiteral("Not found comps.txt"));
        EXPECT_TRUE(table.isEmpty());
    }
}

TEST(LangReader, UnreadableFileFailsAsNotFound)
{
    TestFiles files;
    const QString folder = files.path("comps.txt");
    ASSERT_TRUE(QDir().mkpath(folder)); // a folder of that name exists but cannot be read as a file
    LanguageList table;
    // Default variant. A path that exists but cannot be opened as a file gets the same error as a
    // missing file.
    const LanguageLoadResult result = loadLanguageFile(folder, table);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, QStringLiteral("Not found comps.txt"));
}

TEST(LangReader, ComponentFieldsFollowTheClass)
{
    TestFiles files;
    // The fields after the class depend on it. Combo classes, lower-case ttntcombobox included,
    // keep the whole rest as the caption, tabs and all. TRadioGroup keeps the caption and joins
    // the remaining fields with tabs into the hint. Other classes keep the caption and hint and
    // drop "extra". A missing field stays empty, and a phrase keeps only its text before the first
    // tab.
    const QString path = files.write("%En\t0\t0\r\n=Form1\tMain\r\n"
                                     "&Combo\tTComboBox\ta\t\tc\t\r\n"
                                     "&Combo2\tttntcombobox\tx\ty\r\n"
                                     "&Group\tTRadioGroup\tTitle\tone\ttwo\r\n"
                                     "&Label\tTTntLabel\tcap\thint\textra\r\n"
                                     "&Bare\tTLabel\r\n"
                                     "$text\tignored after the tab\r\n");
    LanguageList table;
    ASSERT_TRUE(loadLanguageFile(path, table).ok);
    ASSERT_EQ(table.size(), 1);
    ASSERT_EQ(table[0].forms.size(), 1);
    const QList<Component>& c = table[0].forms[0].components;
    ASSERT_EQ(c.size(), 5);
    EXPECT_EQ(c[0], (Component{"Combo", "TComboBox", "a\t\tc\t", ""}));
    EXPECT_EQ(c[1], (Component{"Combo2", "ttntcombobox", "x\ty", ""}));
    EXPECT_EQ(c[2], (Component{"Group", "TRadioGroup", "Title", "one\ttwo"}));
    EXPECT_EQ(c[3], (Component{"Label", "TTntLabel", "cap", "hint"}));
    EXPECT_EQ(c[4], (Component{"Bare", "TLabel", "", ""}));
    EXPECT_EQ(table[0].phrases, QList<Phrase>{{"text"}});
}

TEST(LangReader, LoaderCutsFormCaptionsEditorKeepsThemBothCutNames)
{
    // 40-character names and a 120-character caption. The loader cuts the caption to 100 while the
    // editor keeps it whole, and both cut every name and class to 30. Charset 186 gives code page
    // 1257, matching CodePageTest.
    const QByteArray longName(40, 'n');
    const QByteArray caption(120, 'c');
    TestFiles files;
    const QString path = files.write("%" + longName + "\t186\t2\r\n=" + longName + "\t" + caption + "\r\n&" + longName +
                                     "\t" + longName + "\tx\ty\r\n");
    LanguageList loader, editor;
    ASSERT_TRUE(loadLanguageFile(path, loader, ReaderVariant::Loader).ok);
    ASSERT_TRUE(loadLanguageFile(path, editor, ReaderVariant::Editor).ok);
    EXPECT_EQ(loader[0].forms[0].caption, caption.left(100));
    EXPECT_EQ(editor[0].forms[0].caption, caption);
    for (const LanguageList* table : {&loader, &editor}) {
        const Language& language = table->first();
        EXPECT_EQ(language.name, longName.left(30));
        EXPECT_EQ(language.forms[0].name, longName.left(30));
        EXPECT_EQ(language.forms[0].components[0].name, longName.left(30));
        EXPECT_EQ(language.forms[0].components[0].className, longName.left(30));
        EXPECT_EQ(language.charset, 186);
        EXPECT_EQ(language.moduleCodePage, 2);
        EXPECT_EQ(language.codePage, 1257);
    }
}

TEST(LangReader, EditorTakesTheFileMarkFromTheHeader)
{
    struct MarkCase
    {
        QByteArray header;
        FileMark mark;
    };
    // Without a header the editor takes Qel2. A bare 3 with no point still gives Qel3.
    const MarkCase cases[] = {
        {"", FileMark::Qel2},
        {"@FileVersion\t2.00\r\n", FileMark::Qel2},
        {"@FileVersion\t3.00\r\n", FileMark::Qel3},
        {"@FileVersion\t23.5\r\n", FileMark::Qel3}, // both digits: 3 wins
        {"@FileVersion\t3\r\n", FileMark::Qel3},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        TestFiles files;
        LanguageList table;
        const LanguageLoadResult result =
            loadLanguageFile(files.write(c.header + "%En\t0\t0\r\n$p\r\n"), table, ReaderVariant::Editor);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.fileMark, c.mark);
    }
}

TEST(LangReader, AppendsToAnExistingTable)
{
    TestFiles files;
    LanguageList table{Language{"Old", 0, 0, {}, {{"x"}}, 1250, {}}};
    // A good load appends after the languages already in the table instead of replacing them.
    ASSERT_TRUE(loadLanguageFile(files.write("%En\t0\t0\r\n$p\r\n"), table).ok);
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[0].name, "Old");
    EXPECT_EQ(table[1].name, "En");
}

TEST(LangReader, BadLanguageLineEmptiesTheWholeTableIncludingEarlierLoads)
{
    TestFiles files;
    LanguageList table{Language{"Old", 0, 0, {}, {}, 1250, {}}};
    const LanguageLoadResult result = loadLanguageFile(files.write("%En\t0\t0\r\n%Bad\t\t0\r\n"), table);
    EXPECT_EQ(result.badLine, 2);
    EXPECT_TRUE(table.isEmpty());
}

} // namespace

// A user's copy made by the editor before an upgrade: it keeps its own (translated) texts and gains the
// phrases, forms and components the installed copy has added; a language only the user has stays as it is,
// and a copy that cannot be read is passed over.
TEST(LangReader, AnOlderCopyGainsWhatTheInstalledCopyAdds)
{
    TestFiles files;
    const QString older = files.write("%En\t0\t0\r\n=Form1\tMine\r\n&Label1\tTLabel\tmy label\r\n"
                                      "$my one\r\n$my two\r\n"
                                      "%Klingon\t0\t0\r\n$tlhIngan\r\n",
                                      QStringLiteral("older.txt"));
    const QString installed = files.write("%Lt\t186\t2\r\n$vienas\r\n$du\r\n$trys\r\n"
                                          "%En\t0\t0\r\n=Form1\tMain\r\n&Label1\tTLabel\tlabel\r\n"
                                          "&Label2\tTLabel\tnew label\r\n=Form2\tNew form\r\n"
                                          "$one\r\n$two\r\n$three\r\n$four\r\n",
                                          QStringLiteral("installed.txt"));
    LanguageContext languages;
    // The first path is the user's copy and the list holds installed copies; the missing one is
    // skipped without failing the load. English keeps its two phrases and gains the installed
    // copy's third and fourth, giving four. Form1 keeps its caption and Label1 keeps its text,
    // while Label2 and Form2 are added. Lt, found only in the installed copy, is not added, so the
    // table holds two languages.
    ASSERT_TRUE(languages.load(older, {files.path(QStringLiteral("missing.txt")), installed}).ok);
    ASSERT_EQ(languages.table().size(), 2);
    const Language& english = languages.table()[0];
    EXPECT_EQ(english.phrases, (QList<Phrase>{{"my one"}, {"my two"}, {"three"}, {"four"}}));
    ASSERT_EQ(english.forms.size(), 2);
    EXPECT_EQ(english.forms[0].caption, QByteArray("Mine"));
    EXPECT_EQ(english.forms[0].components,
              (QList<Component>{{"Label1", "TLabel", "my label", ""}, {"Label2", "TLabel", "new label", ""}}));
    EXPECT_EQ(english.forms[1].name, QByteArray("Form2"));
    EXPECT_EQ(languages.table()[1].phrases, QList<Phrase>{{"tlhIngan"}});

    LanguageContext alone;
    ASSERT_TRUE(alone.load(older).ok);
    // Loaded alone, the older copy keeps exactly its own two English phrases.
    EXPECT_EQ(alone.table()[0].phrases.size(), 2) << "without the installed copy nothing is added";
}
