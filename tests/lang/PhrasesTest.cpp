/*
 * Checks the phrase-text helpers and the language context. Help captions and help lines are split
 * on backslashes, and replaceText rescans from the start after each swap. A LanguageContext picks
 * a language from its table by byte or Unicode name and then serves that language's phrases,
 * charset and code pages. checkLanguageTable compares form, component and phrase counts across
 * languages. The fixture fills a fresh context's table in SetUp, so each TEST_F starts with three
 * languages and none selected; the global-shorthand test works on the program-wide instance and
 * resets it before and after.
 */
#include "LanguageContext.h"
#include "LanguageFileCheck.h"
#include "ModuleCharMap.h"
#include "PhraseText.h"

#include <gtest/gtest.h>

using namespace qel::lang;

namespace {

// A phrase is a caption followed by help lines, split on backslashes, and each separator becomes
// "\n\r" in the lines. So "a", two backslashes, "b" gives an empty line between a and b, and a
// phrase with no backslash is all caption.
TEST(LangPhraseText, HelpCaptionAndLines)
{
    struct HelpCase
    {
        QByteArray phrase;
        QByteArray caption;
        QByteArray lines;
    };
    // A leading backslash gives an empty caption, a trailing one gives empty lines, and an empty
    // phrase gives empty text for both.
    const HelpCase cases[] = {
        {"Title\\first\\second", "Title", "first\n\rsecond"},
        {"No help", "No help", ""},
        {"Title\\", "Title", ""},
        {"\\only help", "", "only help"},
        {"T\\a\\\\b", "T", "a\n\r\n\rb"},
        {"", "", ""},
    };
    for (const HelpCase& c : cases) {
        EXPECT_EQ(helpCaption(c.phrase), c.caption) << c.phrase.toStdString();
        EXPECT_EQ(helpLines(c.phrase), c.lines) << c.phrase.toStdString();
    }
}

// After each replacement the search starts again at the beginning, so "aaab" goes to "aab", then
// "ab", then "b". An empty find string leaves the text unchanged, and empty text stays empty.
TEST(LangPhraseText, ReplaceTextSearchesAgainFromTheStart)
{
    struct ReplaceCase
    {
        QByteArray text, find, put, expected;
    };
    const ReplaceCase cases[] = {
        {"a\\b\\c", "\\", "\r\n", "a\r\nb\r\nc"},
        {"aaab", "ab", "b", "b"}, // each replacement forms a new occurrence
        {"xyz", "q", "r", "xyz"},
        {"abab", "ab", "abab", "abababab"}, // put contains find: every original occurrence once
        // Long chains of replacements that do end must run to their end: 2500 swaps, and 255 growing steps.
        {QByteArray(50, 'a') + QByteArray(50, 'b'), "ab", "ba", QByteArray(50, 'b') + QByteArray(50, 'a')},
        {"aaaaaaaab", "ab", "bba", QByteArray(256, 'b') + QByteArray(8, 'a')},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(replaceText(c.text, c.find, c.put), c.expected) << c.text.toStdString();
}

// The fixture's three languages give the selection tests distinct charsets, module code pages and
// phrase counts: English has three phrases, Lithuanian two and Russian one. Names and phrases are
// held as bytes in each language's own code page.
class LangContext : public testing::Test
{
protected:
    void SetUp() override
    {
        Language english{"English", 0, 0, {}, {{"Yes"}, {"No"}, {"PGM"}}, 1250, {}};
        Language lithuanian{"Lithuanian", 186, 2, {}, {{"Taip"}, {"\xE0\xE8"}}, 1257, {}};
        Language russian{"\xD0\xF3\xF1\xF1\xEA\xE8\xE9", 204, 1, {}, {{"\xC4\xE0"}}, 1251, {}};
        m_context.table() = {english, lithuanian, russian};
    }
    LanguageContext m_context;
};

// Before any selection, phrases come from row 0 but the code page reported is 1257, not English's
// 1250. The code page therefore does not follow the first row until a language is selected.
TEST_F(LangContext, BeforeAnySelectionTheFirstLanguageAndCodePage1257AreUsed)
{
    EXPECT_EQ(m_context.currentLanguage(), 0);
    EXPECT_EQ(m_context.currentCharset(), 0);
    EXPECT_EQ(m_context.currentCodePage(), 1257);
    EXPECT_EQ(m_context.phrase(1), "Yes");
}

// Phrase numbers are 1-based: 0, negatives and numbers past the language's phrase count all give
// an empty phrase. A context with an empty table gives empty bytes, a null QString and module code
// page 0.
TEST_F(LangContext, PhrasesOutsideTheLanguageAreEmpty)
{
    const std::pair<int, QByteArray> cases[] = {{0, ""}, {-3, ""}, {1, "Yes"}, {3, "PGM"}, {4, ""}, {155, ""}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(m_context.phrase(n), text) << n;
    LanguageContext empty;
    EXPECT_EQ(empty.phrase(1), "");
    EXPECT_EQ(empty.widePhrase(1), QString());
    EXPECT_EQ(empty.moduleCodePage(), 0);
}

// selectLanguage takes the name as bytes or as Unicode and returns non-null on a match. widePhrase
// converts the selected language's bytes through its code page, so Lithuanian phrase 2 comes out
// as "ąč".
TEST_F(LangContext, SelectingALanguageSetsItsCharsetCodePageAndPhrases)
{
    ASSERT_NE(m_context.selectLanguage(QByteArray("Lithuanian")), nullptr);
    EXPECT_EQ(m_context.currentLanguage(), 1);
    EXPECT_EQ(m_context.currentCharset(), 186);
    EXPECT_EQ(m_context.currentCodePage(), 1257);
    EXPECT_EQ(m_context.moduleCodePage(), 2);
    EXPECT_EQ(m_context.widePhrase(2), QStringLiteral("ąč"));
    EXPECT_EQ(m_context.phrase(3), ""); // Lithuanian has two phrases only

    ASSERT_NE(m_context.selectLanguage(QStringLiteral("Русский")), nullptr);
    EXPECT_EQ(m_context.currentCodePage(), 1251);
    EXPECT_EQ(m_context.widePhrase(1), QStringLiteral("Да"));
}

TEST_F(LangContext, UnicodeNameSelectsTheLanguageWhoseOwnCodePageGivesIt)
{
    // The same byte names a Baltic and a Cyrillic language: "ą" under 1257, "а" under 1251.
    m_context.table() = {Language{"\xE0", 186, 2, {}, {{"lt"}}, 1257, {}},
                         Language{"\xE0", 204, 1, {}, {{"ru"}}, 1251, {}}};
    // Only row 1's code page turns its name byte into "а", so that row is picked; selecting "ą"
    // then switches back to row 0.
    ASSERT_NE(m_context.selectLanguage(QStringLiteral("а")), nullptr);
    EXPECT_EQ(m_context.currentLanguage(), 1);
    EXPECT_EQ(m_context.currentCharset(), 204);
    EXPECT_EQ(m_context.phrase(1), "ru");
    ASSERT_NE(m_context.selectLanguage(QStringLiteral("ą")), nullptr);
    EXPECT_EQ(m_context.currentLanguage(), 0);
    EXPECT_EQ(m_context.currentCodePage(), 1257);
}

// Name matching is exact and case-sensitive. A failed selection returns nullptr and keeps the
// language and charset that were already selected.
TEST_F(LangContext, UnknownOrDifferentlyCasedNameChangesNothing)
{
    ASSERT_NE(m_context.selectLanguage(QByteArray("Lithuanian")), nullptr);
    EXPECT_EQ(m_context.selectLanguage(QByteArray("english")), nullptr);
    EXPECT_EQ(m_context.selectLanguage(QStringLiteral("Klingon")), nullptr);
    EXPECT_EQ(m_context.currentLanguage(), 1);
    EXPECT_EQ(m_context.currentCharset(), 186);
}

// The free functions read LanguageContext::instance(), so the test copies the fixture's table into
// it and resets it at both ends. Once reset, phrases are empty and toModuleText passes bytes
// through unchanged.
TEST_F(LangContext, GlobalShorthandsUseTheProgramWideTable)
{
    LanguageContext& global = LanguageContext::instance();
    global.reset();
    global.table() = m_context.table();
    ASSERT_NE(global.selectLanguage(QByteArray("Lithuanian")), nullptr);
    EXPECT_EQ(phraseBytes(1), "Taip");
    EXPECT_EQ(widePhrase(2), QStringLiteral("ąč"));
    // The Lithuanian module page maps Š (0xD0) to 0x14 and back.
    EXPECT_EQ(toModuleText("A\xD0"), QByteArray("A\x14"));
    EXPECT_EQ(fromModuleText("A\x14"), QByteArray("A\xD0"));
    global.reset();
    EXPECT_EQ(phraseBytes(1), "");
    EXPECT_EQ(toModuleText("\xD0"), QByteArray("\xD0"));
}

// The lambda builds a language with the given number of forms, a component count per form (0 where
// the list runs out) and a phrase count. checkLanguageTable returns one message per difference and
// ends every list with "Done".
TEST(LangFileCheck, ReportsEachDifferenceAndEndsWithDone)
{
    auto language = [](const char* name, int forms, QList<int> components, int phrases) {
        Language l{name, 0, 0, {}, {}, 1250, {}};
        for (int f = 0; f < forms; ++f) {
            Form form{"Form" + QByteArray::number(f + 1), "", {}};
            form.components.resize(f < components.size() ? components[f] : 0);
            l.forms.append(form);
        }
        l.phrases.resize(phrases);
        return l;
    };
    struct CheckCase
    {
        const char* what;
        LanguageList table;
        QStringList messages;
    };
    // Form and phrase counts are reported by language name, component counts by form name, in
    // table order. A first language with no forms and no phrases neither sets the reference nor is
    // reported. In the last case A's zero components are skipped, B's 2 becomes the reference, and
    // C's 3 is reported.
    const CheckCase cases[] = {
        {"consistent", {language("A", 2, {3, 1}, 5), language("B", 2, {3, 1}, 5)}, {"Done"}},
        {"empty table", {}, {"Done"}},
        {"forms differ",
         {language("A", 2, {3, 1}, 5), language("B", 1, {3}, 5)},
         {"B turi skirtinga kieki formu", "Done"}},
        {"components differ",
         {language("A", 2, {3, 1}, 5), language("B", 2, {3, 2}, 5), language("C", 2, {2, 1}, 5)},
         {"Form2 turi skirtinga kieki komponentu", "Form1 turi skirtinga kieki komponentu", "Done"}},
        {"phrases differ",
         {language("A", 1, {1}, 5), language("B", 1, {1}, 4)},
         {"B turi skirtinga kieki zinuciu", "Done"}},
        {"first language without entries sets no reference",
         {language("A", 0, {}, 0), language("B", 1, {2}, 3), language("C", 1, {2}, 3)},
         {"Done"}},
        {"component reference from a later language",
         {language("A", 1, {0}, 1), language("B", 1, {2}, 1), language("C", 1, {3}, 1)},
         {"Form1 turi skirtinga kieki komponentu", "Done"}},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(checkLanguageTable(c.table), c.messages) << c.what;
}

} // namespace
