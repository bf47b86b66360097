#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/KestruneApp.h"
#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "core/ConfigLock.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Answers the modal dialogs that open from now on, in turn, and keeps the
// text of each message box.
class DialogAnswers {
public:
    using Answer = std::function<void(QWidget*)>;
    explicit DialogAnswers(std::vector<Answer> answers) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(10);
    }
    std::vector<std::string> texts;
    size_t answered = 0;

private:
    void Poll()
    {
        QWidget* widget = QApplication::activeModalWidget();
        // The main window runs modally as well; only what opens over it is answered.
        if (!widget || widget == m_last || answered >= m_answers.size() || qobject_cast<CKestruneDlg*>(widget))
            return;
        m_last = widget;
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            texts.push_back(box->text().toStdString());
        m_answers[answered++](widget);
    }
    std::vector<Answer> m_answers;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

DialogAnswers::Answer Click(QMessageBox::StandardButton button, std::function<void()> before = {})
{
    return [button, before](QWidget* widget) {
        if (before)
            before();
        qobject_cast<QMessageBox*>(widget)->button(button)->click();
    };
}

DialogAnswers::Answer ChooseFile(const std::string& path)
{
    return [path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(dialog, nullptr);
        // As the user would: the folder, then the name typed in.
        const fs::path chosen(path);
        dialog->setDirectory(QString::fromStdString(chosen.parent_path().string()));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(chosen.filename().string()));
        static_cast<QDialog*>(dialog)->accept();
    };
}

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

// Each change reaches the file while the window is open: a kill, a crash or
// a power cut afterwards loses nothing.
TEST_F(KestruneAppTest, EveryChangeIsSavedAsItIsMade)
{
    CKestruneApp app(DataFolder());
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CKestruneDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        const auto saved = [&](const std::string& text) {
            return QTest::qWaitFor(
                [&] {
                    return fs::exists(app.m_ConfigFile) && FileText(app.m_ConfigFile).find(text) != std::string::npos;
                },
                5000);
        };
        qobject_cast<QLineEdit*>(dlg->GetDlgItem(kIdStartHour))->setText("7");
        EXPECT_TRUE(saved("<m_StartTime>7:"));
        qobject_cast<QLineEdit*>(dlg->GetDlgItem(kIdIntervalSeconds))->setText("30");
        EXPECT_TRUE(saved("<m_Frequency>1:30</m_Frequency>"));
        qobject_cast<QAbstractButton*>(dlg->GetDlgItem(kIdContentNextStart))->click();
        qobject_cast<QLineEdit*>(dlg->GetDlgItem(kIdNextStartMinutes))->setText("3");
        qobject_cast<QAbstractButton*>(dlg->GetDlgItem(kIdAdd))->click();
        EXPECT_NE(FileText(app.m_ConfigFile).find("<m_OffsetTime>3</m_OffsetTime>"), std::string::npos)
            << "an added message is saved at once";
        dlg->OnExit();
    });
    app.InitInstance();
    app.ExitInstance();
}

// SIGTERM (logout, shutdown) ends the program as a close does, even with a
// question open, and saves without waiting for anyone.
TEST_F(KestruneAppTest, SigtermClosesTheWindowAndSaves)
{
    CKestruneApp app(DataFolder());
    bool questionEnded = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CKestruneDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        qobject_cast<QLineEdit*>(dlg->GetDlgItem(kIdStartHour))->setText("6");
        QTimer::singleShot(100, [] { ::kill(::getpid(), SIGTERM); });
        QMessageBox question(QMessageBox::Question, "Kestrune", "Delete?", QMessageBox::Yes | QMessageBox::No, dlg);
        question.exec();
        questionEnded = true;
    });
    const auto before = std::chrono::steady_clock::now();
    app.InitInstance();
    EXPECT_TRUE(questionEnded);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10)) << "no hang";
    EXPECT_NE(FileText(app.m_ConfigFile).find("<m_StartTime>6:"), std::string::npos);
    DialogAnswers none({});
    app.ExitInstance();
    EXPECT_TRUE(none.texts.empty());
}

// Another program's change is found at the first save after it, not only
// at exit; kept, it is not asked about again until the exit.
TEST_F(KestruneAppTest, AChangeByAnotherProgramIsAskedAboutAtTheNextSave)
{
    const std::string theirs = "<KestruneConfig><m_FileName>theirs.wav</m_FileName><m_Version>2</m_Version>"
                               "<Records></Records></KestruneConfig>";
    CKestruneApp app(DataFolder());
    std::unique_ptr<DialogAnswers> answers;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CKestruneDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        WriteBytes(app.m_ConfigFile, std::vector<uint8_t>(theirs.begin(), theirs.end()));
        answers = std::make_unique<DialogAnswers>(std::vector<DialogAnswers::Answer>{Click(QMessageBox::Discard)});
        qobject_cast<QLineEdit*>(dlg->GetDlgItem(kIdStartHour))->setText("8");
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers->answered == 1; }, 5000));
        qobject_cast<QLineEdit*>(dlg->GetDlgItem(kIdStartHour))->setText("9");
        QTest::qWait(800);
        dlg->OnExit();
    });
    app.InitInstance();
    ASSERT_EQ(answers->texts.size(), 1u) << "asked once while the window was open";
    EXPECT_EQ(answers->texts[0], app.m_ConfigFile + " was changed by another program after Kestrune read it. Saving "
                                                    "here replaces that change with this window's configuration.");
    EXPECT_EQ(FileText(app.m_ConfigFile), theirs);
    DialogAnswers atExit({Click(QMessageBox::Retry)});
    app.ExitInstance();
    EXPECT_EQ(atExit.texts.size(), 1u) << "the exit asks again";
    EXPECT_NE(FileText(app.m_ConfigFile).find("<m_StartTime>9:"), std::string::npos);
}

// A second desktop program on the same data folder is told at once and
// opens no window; it writes nothing at its exit.
TEST_F(KestruneAppTest, ASecondProgramOnTheDataFolderIsToldAtStart)
{
    CKestruneApp first(DataFolder());
    first.Startup();
    first.m_RecordCollection.SetFileName("first.mp3");
    {
        CKestruneApp second(DataFolder());
        bool windowOpened = false;
        QTimer::singleShot(0, [&] {
            if (qobject_cast<CKestruneDlg*>(QApplication::activeModalWidget())) {
                windowOpened = true;
                QApplication::activeModalWidget()->close();
            }
        });
        const auto before = std::chrono::steady_clock::now();
        EXPECT_FALSE(second.InitInstance());
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2)) << "no silent wait";
        EXPECT_FALSE(windowOpened);
        EXPECT_FALSE(second.HasDataFolder());
        EXPECT_EQ(m_notices.Texts(), std::vector<std::string>{"Kestrune is already open on the data folder " +
                                                              DataFolder() +
                                                              ". Use that window, or close it and start Kestrune "
                                                              "again."});
        second.ExitInstance();
        EXPECT_FALSE(fs::exists(first.m_ConfigFile));
    }
    first.ExitInstance();
    EXPECT_NE(FileText(first.m_ConfigFile).find("first.mp3"), std::string::npos);
}

TEST_F(KestruneAppTest, AFailedSaveAtExitIsSaidAndTheUserChoosesWhatFollows)
{
    const std::string config = DataFolder() + "/forDoruvan.xml";
    const std::string elsewhere = m_dir / "elsewhere.xml";
    // The data folder turns into a file: no save can go there.
    const auto breakFolder = [this] {
        fs::remove_all(DataFolder());
        WriteBytes(DataFolder(), {'x'});
    };
    const auto mendFolder = [this] {
        fs::remove(DataFolder());
        fs::create_directories(DataFolder());
    };
    struct Case {
        const char* what;
        std::vector<DialogAnswers::Answer> answers;
        std::string savedAt;
    };
    const std::vector<Case> cases = {
        {"try again once the folder is back", {Click(QMessageBox::Retry), Click(QMessageBox::Retry, mendFolder)}, config},
        {"save elsewhere", {Click(QMessageBox::Save), ChooseFile(elsewhere)}, elsewhere},
        {"save elsewhere, cancelled, then leave",
         {Click(QMessageBox::Save), [](QWidget* w) { qobject_cast<QFileDialog*>(w)->reject(); },
          Click(QMessageBox::Discard)},
         ""},
        {"leave without saving", {Click(QMessageBox::Discard)}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fs::remove_all(m_dir.path() / "Orvane");
        fs::remove(elsewhere);
        CKestruneApp app(DataFolder());
        app.Startup();
        app.m_RecordCollection.SetFileName("kept.mp3");
        breakFolder();
        DialogAnswers answers(test.answers);
        EXPECT_EQ(app.ExitInstance(), 0);
        EXPECT_EQ(answers.answered, test.answers.size());
        ASSERT_FALSE(answers.texts.empty());
        EXPECT_EQ(answers.texts[0], "The configuration could not be saved, and the changes made would be lost.\n"
                                    "Unable to open " + config + " to write to.");
        if (!test.savedAt.empty()) {
            EXPECT_NE(FileText(test.savedAt).find("<m_FileName>kept.mp3</m_FileName>"), std::string::npos);
        }
        EXPECT_EQ(fs::exists(elsewhere), test.savedAt == elsewhere);
        EXPECT_EQ(fs::is_regular_file(config), test.savedAt == config);
    }
}

TEST_F(KestruneAppTest, AChangeByAnotherProgramIsNotOverwrittenUnasked)
{
    const std::string config = DataFolder() + "/forDoruvan.xml";
    const std::string theirs = "<KestruneConfig><m_FileName>theirs.wav</m_FileName><m_Version>2</m_Version>"
                               "<Records></Records></KestruneConfig>";
    struct Case {
        QMessageBox::StandardButton answer;
        std::string fileName;
    } cases[] = {{QMessageBox::Discard, "theirs.wav"}, {QMessageBox::Retry, "mine.wav"}};
    for (const Case& test : cases) {
        fs::remove_all(DataFolder());
        CKestruneApp app(DataFolder());
        app.Startup();
        app.m_RecordCollection.SetFileName("mine.wav");
        WriteBytes(config, std::vector<uint8_t>(theirs.begin(), theirs.end()));
        DialogAnswers answers({Click(test.answer)});
        app.ExitInstance();
        ASSERT_EQ(answers.texts.size(), 1u);
        EXPECT_EQ(answers.texts[0], config + " was changed by another program after Kestrune read it. Saving here "
                                             "replaces that change with this window's configuration.");
        EXPECT_NE(FileText(config).find("<m_FileName>" + test.fileName + "</m_FileName>"), std::string::npos);
    }

    // Its own save is no other program's change.
    CKestruneApp app(DataFolder());
    app.Startup();
    DialogAnswers none({});
    app.ExitInstance();
    EXPECT_TRUE(none.texts.empty());
}

TEST_F(KestruneAppTest, CommandLineEditsAreRefusedWhileTheProgramRuns)
{
    const std::string config = DataFolder() + "/forDoruvan.xml";
    CKestruneApp app(DataFolder());
    app.Startup();
    CConfigLock commandLine;
    EXPECT_FALSE(commandLine.LockForEdit(config));
    EXPECT_NE(commandLine.GetErrorText().find("is open in the desktop program"), std::string::npos);
    app.ExitInstance();
    EXPECT_TRUE(commandLine.LockForEdit(config));
}

TEST_F(KestruneAppTest, ASpecialFileAsConfigurationIsRefusedWithoutHanging)
{
    const std::string config = DataFolder() + "/forDoruvan.xml";
    struct Case {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a FIFO", [&] { mkfifo(config.c_str(), 0600); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", config); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
        test.make();
        m_notices.notices.clear();
        CKestruneApp app(DataFolder());
        app.Startup();
        ASSERT_EQ(m_notices.notices.size(), 1u);
        EXPECT_EQ(m_notices.notices[0].text, "Unable to read " + config + ": it is not a regular file.\n"
                                             "The file could not be kept: it is not a regular file.");
        // Nothing is written over it unasked.
        DialogAnswers answers({Click(QMessageBox::Discard)});
        app.ExitInstance();
        ASSERT_EQ(answers.texts.size(), 1u);
        EXPECT_NE(answers.texts[0].find("did not load in full, and saving over it needs a copy kept first."),
                  std::string::npos)
            << answers.texts[0];
        EXPECT_FALSE(fs::is_regular_file(config));
    }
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

    // An imported configuration read in part is kept before any save.
    const std::string partial = "<KestruneConfig><m_Version>2</m_Version><Records><Record><m_Name>a/b</m_Name>"
                                "</Record></Records></KestruneConfig>";
    WriteBytes(app.m_ConfigFile, std::vector<uint8_t>(partial.begin(), partial.end()));
    EXPECT_TRUE(app.ReloadConfig());
    EXPECT_EQ(FileText(app.m_ConfigFile + ".bak"), partial);
}

} // namespace
