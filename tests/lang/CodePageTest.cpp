/*
 * Checks how a charset chooses its code page, and how bytes convert to and from Unicode in the six
 * single-byte code pages; the last test covers the field cutter. The three conversion functions
 * are checked against each other. Decoding all 256 bytes and encoding the result must give back
 * the same bytes with nothing reported. For a text with a missing character, the index from
 * firstUnencodable decides whether fromUnicode gives any bytes.
 */
#include "CodePage.h"
#include "CutField.h"

#include <gtest/gtest.h>

using namespace qel::lang;

namespace {

TEST(LangCodePage, CharsetsChooseTheirCodePage)
{
    // Any charset not listed falls to 1250, as the last four pairs show, and that includes 0, 255
    // and a negative one.
    const std::pair<int, int> cases[] = {{186, 1257}, {204, 1251}, {161, 1253}, {162, 1254}, {163, 1258},
                                         {0, 1250},   {238, 1250}, {255, 1250}, {-1, 1250}};
    for (const auto& [charset, codePage] : cases)
        EXPECT_EQ(codePageOfCharset(charset), codePage) << charset;
}

TEST(LangCodePage, ByteE0DependsOnTheCharset)
{
    // The same byte decodes to three different characters, so the result depends on the code page
    // derived from the charset.
    const std::pair<int, char16_t> cases[] = {{186, u'\u0105'}, {204, u'\u0430'}, {0, u'\u0155'}};
    for (const auto& [charset, expected] : cases)
        EXPECT_EQ(toUnicode("\xE0", codePageOfCharset(charset)), QString(QChar(expected))) << charset;
}

TEST(LangCodePage, UndefinedAndAsciiBytesKeepTheirNumber)
{
    // 0xA1 is undefined in Windows-1257, 0xD2 and 0xFF in Windows-1253.
    EXPECT_EQ(toUnicode("\xA1", 1257), QString(QChar(0xA1)));
    EXPECT_EQ(toUnicode("\xD2\xFF", 1253), QString(QChar(0xD2)) + QChar(0xFF));
    QByteArray ascii;
    // All 128 ASCII bytes; each code page must decode them to the Latin-1 characters with the same
    // numbers.
    for (int b = 0; b < 0x80; ++b)
        ascii.append(char(b));
    for (const int codePage : {1250, 1251, 1253, 1254, 1257, 1258})
        EXPECT_EQ(toUnicode(ascii, codePage), QString::fromLatin1(ascii)) << codePage;
}

TEST(LangCodePage, EveryByteComesBackFromUnicode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Undefined bytes decode to their own number, so every byte gets a character and the round
    // trip can be exact. The size check of 256 shows that no byte was dropped or merged.
    for (const int codePage : {1250, 1251, 1253, 1254, 1257, 1258}) {
        const QString text = toUnicode(all, codePage);
        ASSERT_EQ(text.size(), 256);
        EXPECT_EQ(fromUnicode(text, codePage), std::optional<QByteArray>(all)) << codePage;
        EXPECT_EQ(firstUnencodable(text, codePage), -1) << codePage;
    }
}

TEST(LangCodePage, CharactersTheCodePageLacksAreReported)
{
    struct LackCase
    {
        QString text;
        int codePage;
        qsizetype firstBad;
    };
    const LackCase cases[] = {
        {QStringLiteral("Šiaulių"), 1257, -1},
        {QStringLiteral("abcж"), 1257, 3}, // Cyrillic in the Baltic code page
        {QStringLiteral("Жук"), 1251, -1},
        {QStringLiteral("Ža"), 1251, 0},        // Baltic letter in the Cyrillic code page
        {QStringLiteral("x\u20ACy"), 1250, -1}, // the euro sign exists at 0x80
        {QStringLiteral("ok\U0001F600"), 1257, 2},
    };
    for (const LackCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(firstUnencodable(c.text, c.codePage), c.firstBad);
        const auto bytes = fromUnicode(c.text, c.codePage);
        // fromUnicode gives no value exactly when firstUnencodable finds a missing character. For
        // "abcж" in 1257 the index is 3 and there are no bytes; for the emoji the index is 2.
        EXPECT_EQ(bytes.has_value(), c.firstBad < 0);
        if (bytes) {
            EXPECT_EQ(toUnicode(*bytes, c.codePage), c.text);
        }
    }
}

TEST(LangCutField, SplitsAtTheFirstSeparator)
{
    struct CutCase
    {
        QByteArray text;
        QByteArray field;
        QByteArray rest;
    };
    // Only the first tab splits the text. The field is removed from the text together with that
    // one separator, so "a\t\tb" leaves "\tb", and a text without a tab becomes empty.
    const CutCase cases[] = {
        {"a\tb\tc", "a", "b\tc"}, {"\tb", "", "b"}, {"a\t", "a", ""},
        {"abc", "abc", ""},       {"", "", ""},     {"a\t\tb", "a", "\tb"},
    };
    for (const CutCase& c : cases) {
        QByteArray text = c.text;
        EXPECT_EQ(cutField(text), c.field) << c.text.toStdString();
        EXPECT_EQ(text, c.rest) << c.text.toStdString();

        QString wide = QString::fromLatin1(c.text);
        EXPECT_EQ(cutField(wide), QString::fromLatin1(c.field));
        EXPECT_EQ(wide, QString::fromLatin1(c.rest));
    }
    // Another separator can be passed. The QString overload takes a char16_t separator and handles
    // non-Latin-1 text.
    QByteArray dotted = "2.00";
    EXPECT_EQ(cutField(dotted, '.'), "2");
    QString wide = QStringLiteral("ąč\tž");
    EXPECT_EQ(cutField(wide, u'\t'), QStringLiteral("ąč"));
    EXPECT_EQ(wide, QStringLiteral("ž"));
}

} // namespace
