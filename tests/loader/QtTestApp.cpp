// Gives every GoogleTest executable of this folder a QCoreApplication and the shipped language file, so
// that timers, queued calls and phrases work.
#include "LanguageContext.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "loader_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QCoreApplication>(argc, argv);
        auto& languages = qel::lang::LanguageContext::instance();
        languages.reset();
        languages.load(QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt"));
        languages.selectLanguage(QByteArray("English"));
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QCoreApplication> m_app;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
