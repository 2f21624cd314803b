// The loader's options from Settings.ini, as the window and qelctl both take them: the written values, the
// built-in ones where the file has none.

#include "LoaderOptionsFromSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qel;

// Each case writes Settings.ini byte for byte (CRLF line ends) into a fresh folder, then checks
// the three values the options take from it; settingsFile must be the path handed in, whether the
// file exists or not.
TEST(LoaderOptionsFromSettings, TakesTheFilesValuesElseTheBuiltInOnes)
{
    struct Case
    {
        const char* what;
        QByteArray file; // empty: no file
        QByteArray logPassPhrase;
        QByteArray factoryAccessPin;
        QByteArray templatePassPhrase;
    };
    // Section and key names match in any letter case, each missing key keeps its own built-in
    // value, and keys under a section other than Settings are ignored.
    const Case cases[] = {
        {"no file", {}, "Tarn7Vups", "7394", "Mubor5Fendix"},
        {"every key, names in any case",
         "[settings]\r\nlogpassphrase=Log1\r\nFACTORYACCESSPIN=1234\r\nTemplatePassPhrase=Tpl2\r\n", "Log1", "1234",
         "Tpl2"},
        {"one key", "[Settings]\r\nFactoryAccessPIN=0000\r\n", "Tarn7Vups", "0000", "Mubor5Fendix"},
        {"another section only", "[Other]\r\nLogPassPhrase=Log1\r\n", "Tarn7Vups", "7394", "Mubor5Fendix"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Settings.ini"));
        // An empty content means no file is written at all, so in that case the path names
        // nothing.
        if (!c.file.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(c.file), c.file.size());
        }
        const loader::LoaderOptions options =
            loader::loaderOptionsFromSettings(config::LoaderSettings{config::SettingsFile(path)});
        EXPECT_EQ(options.settingsFile, path);
        EXPECT_EQ(options.logPassPhrase, c.logPassPhrase);
        EXPECT_EQ(options.factoryAccessPin, c.factoryAccessPin);
        EXPECT_EQ(options.templatePassPhrase, c.templatePassPhrase);
    }
}
