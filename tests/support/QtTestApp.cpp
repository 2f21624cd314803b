// Gives a GoogleTest executable that links it a QCoreApplication, so that timers, queued calls and
// local sockets work.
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
        static char name[] = "qel_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QCoreApplication> m_app;
};

const auto* const RegisteredEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
