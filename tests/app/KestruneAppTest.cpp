#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/KestruneApp.h"
#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class KestruneAppTest : public ::testing::Test {
protected:
    KestruneAppTest() : m_saved(GetAppPaths()) {}
    ~KestruneAppTest() override { SetAppPaths(m_saved); }

    std::string DataFolder() const { return m_dir / "Orvane/Kestrune"; }
    static std::string FileText(const std::string& path)
    {
        const std::vector<uint8_t> bytes = ReadBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }

    CAppPaths m_saved;
    ScratchDir m_dir;
    RecordingNotifier m_notices;
};

TEST_F(KestruneAppTest, FirstRunMakesTheFoldersStartsEmptyAndSavesAtExit)
{
    CKestruneApp app(DataFolder());
    EXPECT_EQ(GetApp(), &app);
    app.Startup();
    EXPECT_TRUE(fs::is_directory(DataFolder()));
    EXPECT_TRUE(fs::is_directory(DataFolder() + "/Custom"));
    EXPECT_FALSE(fs::exists(DataFolder() + "/Custom/dummy.wav"));
    EXPECT_EQ(app.m_ConfigFile, DataFolder() + "/forDoruvan.xml");
    EXPECT_EQ(app.m_CustomFolder, DataFolder() + "/Custom");
    EXPECT_EQ(GetAppPaths().customFolder, app.m_CustomFolder);
    EXPECT_EQ(app.m_RecordCollection.GetCount(), 0);
    EXPECT_EQ(app.m_RecordCollection.GetFrequency(), "1:00");
    EXPECT_NE(app.m_pRecordThread, nullptr);
    EXPECT_NE(app.m_pWriteThread, nullptr);
    EXPECT_FALSE(fs::exists(app.m_ConfigFile));

    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_TRUE(fs::exists(app.m_ConfigFile));
    EXPECT_EQ(app.m_pRecordThread, nullptr);
    EXPECT_EQ(app.m_pWriteThread, nullptr);
    EXPECT_TRUE(m_notices.notices.empty());
}

TEST_F(KestruneAppTest, RefusedConfigurationIsSaidAndKeptBesideTheNewOne)
{
    fs::create_directories(DataFolder());
    const std::string old = "<KestruneConfig><m_Frequency>2:00</m_Frequency><m_Version>1</m_Version></KestruneConfig>";
    const std::string config = DataFolder() + "/forDoruvan.xml";
    WriteBytes(config, std::vector<uint8_t>(old.begin(), old.end()));
    CKestruneApp app(DataFolder());
    app.Startup();
    EXPECT_EQ(app.m_RecordCollection.GetCount(), 0);
    ASSERT_EQ(m_notices.notices.size(), 1u);
    EXPECT_EQ(m_notices.notices[0].text, config + " contains data from previous incompatible version of Kestrune.\n"
                                                  "The file as it was is kept as " + config + ".bak.");
    app.ExitInstance();
    const std::string text = FileText(app.m_ConfigFile);
    EXPECT_NE(text.find("<m_Version>2</m_Version>"), std::string::npos) << text;
    EXPECT_EQ(FileText(config + ".bak"), old);
}

TEST_F(KestruneAppTest, RecordsLeftOutAreSaidAndTheFileKept)
{
    fs::create_directories(DataFolder());
    const std::string withBadName = "<KestruneConfig><m_Version>2</m_Version><Records><Record><Type>Custom</Type>"
                                    "<m_Name>a/b</m_Name></Record></Records></KestruneConfig>";
    WriteBytes(DataFolder() + "/forDoruvan.xml", std::vector<uint8_t>(withBadName.begin(), withBadName.end()));
    CKestruneApp app(DataFolder());
    app.Startup();
    ASSERT_EQ(m_notices.notices.size(), 1u);
    EXPECT_NE(m_notices.notices[0].text.find(".bak."), std::string::npos) << m_notices.notices[0].text;
    EXPECT_EQ(FileText(DataFolder() + "/forDoruvan.xml.bak"), withBadName);
    app.ExitInstance();
}

TEST_F(KestruneAppTest, MainWindowRunsUntilExitAndItsFieldsAreSaved)
{
    CKestruneApp app(DataFolder());
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto* dlg = qobject_cast<CKestruneDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        shown = true;
        qobject_cast<QLineEdit*>(dlg->GetDlgItem(kIdStartHour))->setText("7");
        qobject_cast<QLineEdit*>(dlg->GetDlgItem(kIdStartMinute))->setText("30");
        dlg->OnExit();
    });
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(shown);
    app.ExitInstance();
    const std::string text = FileText(app.m_ConfigFile);
    EXPECT_NE(text.find("<m_StartTime>7:30</m_StartTime>"), std::string::npos) << text;
}

TEST_F(KestruneAppTest, ReloadReadsTheConfigurationAgain)
{
    CKestruneApp app(DataFolder());
    app.Startup();
    app.m_RecordCollection.SetFileName("show.mp3");
    app.ExitInstance();
    app.m_RecordCollection.SetFileName("changed.mp3");
    EXPECT_TRUE(app.ReloadConfig());
    EXPECT_EQ(app.m_RecordCollection.GetFileName(), "show.mp3");
}

} // namespace
