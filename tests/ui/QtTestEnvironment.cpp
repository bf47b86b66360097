// One QApplication for a test executable (offscreen unless QT_QPA_PLATFORM
// says otherwise; with KESTRUNE_TEST_FONT_POINTS, a desktop font of that
// size), with the program's profile kept in a scratch folder so that tests
// never touch the user's.
#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", m_home->path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        static int argc = 1;
        static char name[] = "kestrune-test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        if (const int points = qEnvironmentVariableIntValue("KESTRUNE_TEST_FONT_POINTS"); points > 0) {
            QFont font = QApplication::font();
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        m_profile = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_profile->path());
    }
    void TearDown() override
    {
        m_profile.reset();
        m_app.reset();
        m_home.reset();
    }

private:
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<QTemporaryDir> m_profile;
    std::unique_ptr<QTemporaryDir> m_home;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new CQtEnvironment);

} // namespace
