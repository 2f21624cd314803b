// Gives a GoogleTest executable that links it the shipped language file with English selected, so that
// phrases read as the loader shows them. Independent of the application object of QtTestApp.cpp.
#include "LanguageContext.h"

#include <gtest/gtest.h>

namespace {

class ShippedLanguageEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        auto& languages = qel::lang::LanguageContext::instance();
        languages.reset();
        languages.load(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt"));
        languages.selectLanguage(QByteArray("English"));
    }
};

const auto* const RegisteredEnvironment = ::testing::AddGlobalTestEnvironment(new ShippedLanguageEnvironment);

} // namespace
