#include "CodePage.h"
#include "LanguageFileCheck.h"
#include "LanguageFileReader.h"
#include "ModuleCharMap.h"
#include "PhraseNumbers.h"
#include "PhraseText.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qel::lang;

namespace {

const QString ShippedFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt");

// The loader's own phrases, then the caption-only names of the Contact ID events, then the phrases added
// after them.
constexpr int ShippedPhraseCount = 424;

bool isSmsDefault(int n)
{
    return (n >= phrase::SmsPhraseDefaults && n < phrase::SmsPhraseDefaults + phrase::SmsPhraseDefaultCount) ||
           (n >= phrase::LaterSmsPhraseDefaults &&
            n < phrase::LaterSmsPhraseDefaults + phrase::LaterSmsPhraseDefaultCount);
}

TEST(LangShippedComps, LoadsInBothVariantsWithThreeLanguagesOfTheSamePhrases)
{
    for (const ReaderVariant variant : {ReaderVariant::Loader, ReaderVariant::Editor}) {
        LanguageList table;
        const LanguageLoadResult result = loadLanguageFile(ShippedFile, table, variant);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        ASSERT_EQ(table.size(), 3);
        const struct
        {
            QByteArray name;
            int charset;
            int moduleCodePage;
        } expected[] = {{"English", 0, 0}, {"Lithuanian", 186, 2}, {"Russian", 204, 1}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(table[i].name, expected[i].name);
            EXPECT_EQ(table[i].charset, expected[i].charset);
            EXPECT_EQ(table[i].moduleCodePage, expected[i].moduleCodePage);
            EXPECT_EQ(table[i].phrases.size(), ShippedPhraseCount) << table[i].name.toStdString();
        }
        EXPECT_EQ(checkLanguageTable(table), QStringList{QStringLiteral("Done")});
        if (variant == ReaderVariant::Editor) {
            EXPECT_EQ(result.fileMark, FileMark::Qel3);
        }
    }
}

TEST(LangShippedComps, TextsAreInEachLanguagesCodePage)
{
    LanguageList table;
    ASSERT_TRUE(loadLanguageFile(ShippedFile, table).ok);
    ASSERT_EQ(table.size(), 3);
    auto wide = [&](int language, int n) {
        return toUnicode(table[language].phrases[n - 1].text, codePageOfCharset(table[language].charset));
    };
    EXPECT_EQ(wide(0, phrase::NoModule), QStringLiteral("No Module"));
    EXPECT_EQ(wide(1, phrase::CancelButton), QStringLiteral("Atšaukti"));
    EXPECT_EQ(wide(2, phrase::YesButton), QStringLiteral("Да"));
    EXPECT_EQ(wide(1, phrase::SmsPhraseDefaults + 2), QStringLiteral("Išjungta"));
}

// The SMS defaults go to the module through its character page: every national letter in them must be one
// that the language's module page carries, and one it gives back as it was (a page may share one code for
// two letters: the module would send the first of them), and the English texts stay plain ASCII.
TEST(LangShippedComps, SmsDefaultsUseOnlyLettersTheModuleCarries)
{
    LanguageList table;
    ASSERT_TRUE(loadLanguageFile(ShippedFile, table).ok);
    ASSERT_EQ(table.size(), 3);
    for (const Language& language : table) {
        for (int n = 1; n <= language.phrases.size(); ++n) {
            if (!isSmsDefault(n))
                continue;
            const QByteArray& text = language.phrases[n - 1].text;
            SCOPED_TRACE(language.name.toStdString() + " phrase " + std::to_string(n));
            for (const char c : text) {
                if (quint8(c) < 0x80)
                    continue;
                const char onModule = toModuleChar(c, language.moduleCodePage);
                EXPECT_NE(onModule, c) << "byte 0x" << std::hex << int(quint8(c)) << " has no module character";
                EXPECT_EQ(fromModuleChar(onModule, language.moduleCodePage), c)
                    << "byte 0x" << std::hex << int(quint8(c)) << " shares its module character with another letter";
            }
        }
    }
}

// Units are written with a space ("230 V"), in every phrase of every language.
TEST(LangShippedComps, VoltsAreWrittenWithASpace)
{
    LanguageList table;
    ASSERT_TRUE(loadLanguageFile(ShippedFile, table).ok);
    const QRegularExpression glued(QStringLiteral("[0-9][VВ](?!\\w)"), QRegularExpression::UseUnicodePropertiesOption);
    for (const Language& language : table) {
        for (int n = 1; n <= language.phrases.size(); ++n) {
            const QString text = toUnicode(language.phrases[n - 1].text, codePageOfCharset(language.charset));
            EXPECT_FALSE(glued.match(text).hasMatch())
                << language.name.toStdString() << " " << n << ": " << text.toStdString();
        }
    }
}

TEST(LangShippedComps, EventPhrasesCarryACaptionAndHelpLines)
{
    LanguageList table;
    ASSERT_TRUE(loadLanguageFile(ShippedFile, table).ok);
    for (const Language& language : table) {
        for (int n = 1; n <= language.phrases.size(); ++n) {
            const QByteArray& text = language.phrases[n - 1].text;
            const bool event = n >= phrase::FirstHelpPhrase && n <= phrase::LastHelpPhrase;
            SCOPED_TRACE(language.name.toStdString() + " phrase " + std::to_string(n));
            if (event) {
                EXPECT_FALSE(helpCaption(text).isEmpty());
                EXPECT_LE(helpCaption(text).size(), 50);
                EXPECT_FALSE(helpLines(text).isEmpty());
            }
            // Event names beyond the loader's own phrases are captions alone: no help the editor would hide.
            if (n >= phrase::FirstEventName && n <= phrase::LastEventName) {
                EXPECT_EQ(helpCaption(text), text);
                EXPECT_TRUE(helpLines(text).isEmpty());
                EXPECT_LE(text.size(), 50);
            }
            // SMS phrase defaults must fit the 16-character cells.
            if (isSmsDefault(n)) {
                EXPECT_LE(text.size(), 16);
            }
        }
    }
    EXPECT_EQ(helpCaption(table[0].phrases[phrase::FirstHelpPhrase - 1].text), "Fire alarm");
}

} // namespace
