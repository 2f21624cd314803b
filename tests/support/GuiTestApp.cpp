// Gives a GoogleTest executable that links it a QGuiApplication, for text documents, fonts and PDF writing
// below the widgets.
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "qel_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

const auto* const RegisteredEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
