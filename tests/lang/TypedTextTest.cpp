// Typed texts become the language's 8-bit bytes, or are refused whole with a message naming the character.
#include "TypedText.h"

#include <gtest/gtest.h>

using namespace qel::lang;

namespace {

// One input: the text, the code page, the expected bytes (nullopt when refused) and the text the
// refusal must contain.
struct Case
{
    const char* what;
    QString text;
    int codePage;
    std::optional<QByteArray> bytes;
    const char* named; // what the refusal names; nullptr when accepted
};

// Conversion is all or nothing. The first character the code page cannot hold refuses the whole
// text, and the message names it with its U+ code and the windows-<page> name. A character outside
// the basic plane is named by its full code point, and a literal question mark is accepted as
// itself.
TEST(LangTypedText, AcceptedInTheCodePageOrRefusedWhole)
{
    const Case cases[] = {
        {"Lithuanian letter in 1257", QStringLiteral("Virtuv\u0117"), 1257, QByteArray("Virtuv\xEB"), nullptr},
        {"Cyrillic in 1251", QStringLiteral("\u041A\u0443\u0445\u043D\u044F"), 1251, QByteArray("\xCA\xF3\xF5\xED\xFF"),
         nullptr},
        {"empty", QString(), 1250, QByteArray(), nullptr},
        {"Cyrillic in 1250", QStringLiteral("Zone \u0436"), 1250, std::nullopt, "\"\u0436\" (U+0436)"},
        {"first of several", QStringLiteral("\u0436\u0416"), 1257, std::nullopt, "\"\u0436\" (U+0436)"},
        {"outside the basic plane", QStringLiteral("A\U0001F600"), 1251, std::nullopt, "(U+1F600)"},
        {"question mark itself is fine", QStringLiteral("?"), 1251, QByteArray("?"), nullptr},
    };
    for (const Case& c : cases) {
        const TypedText t = encodeTypedText(c.text, c.codePage);
        EXPECT_EQ(t.bytes, c.bytes) << c.what;
        if (c.named) {
            EXPECT_TRUE(t.refusal.contains(QString::fromUtf8(c.named))) << c.what << ": " << t.refusal.toStdString();
            EXPECT_TRUE(t.refusal.contains(QStringLiteral("windows-%1").arg(c.codePage))) << c.what;
        } else {
            EXPECT_TRUE(t.refusal.isEmpty()) << c.what;
        }
    }
}

} // namespace
