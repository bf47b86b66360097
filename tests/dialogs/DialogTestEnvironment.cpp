// One offscreen QApplication for a dialog test executable.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CDialogEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Qt picks its platform when the QApplication is constructed, so this has to come first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they must outlive this call.
        static int argc = 1;
        static char name[] = "kestrune-dialog-test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

// GoogleTest takes ownership of the environment and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CDialogEnvironment);

} // namespace
