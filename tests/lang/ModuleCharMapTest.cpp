/*
 * Checks the per-page byte tables that map language characters to module characters. toModuleChar
 * and fromModuleChar are checked pair by pair: going out must give the pair's module byte. Coming
 * back gives the language byte, unless an earlier pair already took that module byte; SharedCodes
 * lists those cases. Page 0, pages outside the table and unlisted bytes pass through unchanged,
 * and whole texts keep their length.
 */
#include "ModuleCharMap.h"

#include <gtest/gtest.h>

#include <set>

using namespace qel::lang;

namespace {

// Turns an int code into char, so that bytes above 0x7F compare equal to what the char-based
// functions return.
char c8(int code)
{
    return static_cast<char>(code);
}

TEST(LangModuleCharMap, EachPageHasItsNumberOfPairs)
{
    // Page 0 has no pairs, which is why it maps nothing.
    const int expected[ModuleCodePageCount] = {0, 66, 18, 6, 18, 26, 20, 49, 48, 48, 48, 12};
    for (int page = 0; page < ModuleCodePageCount; ++page)
        EXPECT_EQ(moduleCharPairs(page).size(), size_t(expected[page])) << page;
}

// Language characters that share their module character with an earlier pair and therefore come back
// as that pair's language character: {page, language character, the character that comes back}.
struct Shared
{
    int page;
    int language;
    int back;
};
const Shared SharedCodes[] = {
    {2, 0xFE, 0xDE},
    {3, 0xF6, 0xD6},
    {4, 0xF3, 0xD3},
    {4, 0x9F, 0x8F},
    {4, 0xBF, 0xAF},
    {5, 0xF4, 0xD4},
    {5, 0xFE, 0xDE},
    {6, 0xF4, 0xD4},
    {6, 0xF5, 0xD5},
    // Greek: every lower-case letter comes back as its upper-case partner; final sigma as sigma.
    {7, 0xE1, 0xC1},
    {7, 0xE2, 0xC2},
    {7, 0xE3, 0xC3},
    {7, 0xE4, 0xC4},
    {7, 0xE5, 0xC5},
    {7, 0xE6, 0xC6},
    {7, 0xE7, 0xC7},
    {7, 0xE8, 0xC8},
    {7, 0xE9, 0xC9},
    {7, 0xEA, 0xCA},
    {7, 0xEB, 0xCB},
    {7, 0xEC, 0xCC},
    {7, 0xED, 0xCD},
    {7, 0xEE, 0xCE},
    {7, 0xEF, 0xCF},
    {7, 0xF0, 0xD0},
    {7, 0xF1, 0xD1},
    {7, 0xF2, 0xD3},
    {7, 0xF3, 0xD3},
    {7, 0xF4, 0xD4},
    {7, 0xF5, 0xD5},
    {7, 0xF6, 0xD6},
    {7, 0xF7, 0xD7},
    {7, 0xF8, 0xD8},
    {7, 0xF9, 0xD9},
    {8, 0xF9, 0xD9},
    {8, 0xFB, 0xDB},
    {8, 0xA5, 0xC5},
    {8, 0xB5, 0xE5},
    {8, 0xF3, 0xD3},
    {8, 0xF4, 0xD4},
    {8, 0x9A, 0x8A},
    {8, 0x9E, 0x8E},
    {8, 0xF6, 0xD6},
    {8, 0xF5, 0xD5},
    {11, 0xF6, 0xD6},
    {11, 0xFE, 0xDE},
};

int expectedBack(int page, int language)
{
    // Pages 9 and 10 use page 8's entries; SharedCodesFromTheLanguageSide checks that the three
    // pages map alike.
    const int table = (page == 9 || page == 10) ? 8 : page;
    for (const Shared& s : SharedCodes)
        if (s.page == table && s.language == language)
            return s.back;
    // A language character with no SharedCodes entry must come back as itself.
    return language;
}

TEST(LangModuleCharMap, EveryPairGoesOutAndComesBack)
{
    // Page 0 is skipped because it has no pairs.
    for (int page = 1; page < ModuleCodePageCount; ++page) {
        std::set<int> seenLanguage;
        for (const CharPair& pair : moduleCharPairs(page)) {
            SCOPED_TRACE(testing::Message()
                         << "page " << page << " pair " << std::hex << int(pair.language) << ">" << int(pair.module));
            // A language character listed twice on one page would leave its module byte ambiguous.
            EXPECT_TRUE(seenLanguage.insert(pair.language).second) << "language character listed twice";
            EXPECT_EQ(toModuleChar(c8(pair.language), page), c8(pair.module));
            EXPECT_EQ(fromModuleChar(c8(pair.module), page), c8(expectedBack(page, pair.language)));
        }
    }
}

TEST(LangModuleCharMap, SharedCodesFromTheLanguageSide)
{
    // The examples named for the Lithuanian page, and the three central-European pages being one table.
    EXPECT_EQ(toModuleChar(c8(0xD0), 2), c8(0x14));
    EXPECT_EQ(fromModuleChar(c8(0x14), 2), c8(0xD0));
    EXPECT_EQ(fromModuleChar(c8(0x1A), 2), c8(0xDE));
    // Pages 9 and 10 send every byte out as page 8 does, and page 10 also brings every byte back
    // as page 8 does; page 9's way back is not compared.
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(toModuleChar(c8(b), 8), toModuleChar(c8(b), 9)) << b;
        EXPECT_EQ(toModuleChar(c8(b), 8), toModuleChar(c8(b), 10)) << b;
        EXPECT_EQ(fromModuleChar(c8(b), 8), fromModuleChar(c8(b), 10)) << b;
    }
}

TEST(LangModuleCharMap, AsciiOnTheModuleSideComesBackAsTheLanguageLetter)
{
    EXPECT_EQ(fromModuleChar('A', 1), c8(0xC0));
    // Module text is mapped byte by byte. 'A' and 'c' become language letters on page 1, while '1'
    // passes unchanged.
    EXPECT_EQ(fromModuleText("Ac1", 1), QByteArray("\xC0\xF1"
                                                   "1"));
    EXPECT_EQ(fromModuleChar('A', 2), 'A');
}

TEST(LangModuleCharMap, PageZeroAndUnknownPagesAndUnlistedBytesPassUnchanged)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(c8(b));
    // -1, 12 and 1000 act like page 0: both directions leave all 256 bytes unchanged, and these
    // pages have no pairs.
    for (const int page : {0, -1, 12, 1000}) {
        EXPECT_EQ(toModuleText(all, page), all) << page;
        EXPECT_EQ(fromModuleText(all, page), all) << page;
        EXPECT_TRUE(moduleCharPairs(page).empty()) << page;
    }
    EXPECT_EQ(fromModuleChar(c8(0xFF), 2), c8(0xFF)); // in no pair of the Lithuanian page
    EXPECT_EQ(toModuleChar('7', 7), '7');
}

TEST(LangModuleCharMap, TextsKeepTheirLengthAndMapEveryCharacter)
{
    // Greek: lower-case letters go out as their upper-case partners' codes and come back upper-case.
    const QByteArray greek = "\xE1\xE2\xE3 \xC1";
    // Two different language bytes go out as the same module byte 0x41, so only one can come back:
    // the upper-case one. The space passes unchanged, and the length stays 5.
    const QByteArray out = toModuleText(greek, 7);
    EXPECT_EQ(out, QByteArray("\x41\x42\xA1 \x41"));
    EXPECT_EQ(fromModuleText(out, 7), QByteArray("\xC1\xC2\xC3 \xC1"));
    const QByteArray lithuanian = "\xC0\xE0\xD0\xFE";
    EXPECT_EQ(toModuleText(lithuanian, 2), QByteArray("\x0A\x0B\x14\x1A"));
    // Only the last byte changes on the round trip, because page 2 shares its module byte with an
    // earlier pair, as SharedCodes lists.
    EXPECT_EQ(fromModuleText(toModuleText(lithuanian, 2), 2), QByteArray("\xC0\xE0\xD0\xDE"));
}

} // namespace
