// Speak Text and Clock Voice in a Language, driven through their controls
// offscreen over the real speech layer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "core/AppPaths.h"
#include "sound/Wave.h"
#include "speech/ClockPhrases.h"
#include "tests/support/TestSupport.h"
#include "ui/ClockVoiceLanguageDlg.h"
#include "ui/ProgressWnd.h"
#include "ui/RecordTimesDlg.h"
#include "ui/SpeakTextDlg.h"

namespace fs = std::filesystem;

namespace {

// Drives the speech dialogs without a user: controls are found by object name, filled and clicked,
// then the dialog result, the notices and the files in a scratch folder are checked. The two
// derived dialogs stand in for the steps that need a person, hearing a sound and answering a
// question, and record what they were given. The fixture points the application paths at the
// scratch folder before a test body runs and puts the old ones back afterwards, so the dialogs are
// created inside the test bodies.
class CTestSpeakTextDlg : public CSpeakTextDlg {
public:
    using CSpeakTextDlg::CSpeakTextDlg;
    std::vector<std::vector<uint8_t>> played;

protected:
    void PlayFile(const std::string& path) override
    {
        // Keeps the bytes rather than the path, so a later comparison does not need the played
        // file to exist still.
        played.push_back(ReadBytes(path));
        EXPECT_TRUE(CWave(path).IsValid());
    }
};

class CTestClockVoiceDlg : public CClockVoiceLanguageDlg {
public:
    using CClockVoiceLanguageDlg::CClockVoiceLanguageDlg;
    // Refuses by default; a test must set this before files may be replaced.
    bool replaceAnswer = false;
    std::vector<int> asked;

protected:
    bool AskReplace(int count) override
    {
        asked.push_back(count);
        return replaceAnswer;
    }
};

class SpeechDialogs : public ::testing::Test {
protected:
    SpeechDialogs() : m_saved(GetAppPaths())
    {
        CAppPaths paths;
        paths.programFolder = GetProgramFolder(); // <build>/bin, with the phrase tables
        paths.dataFolder = dir / "data";
        paths.customFolder = custom;
        SetAppPaths(paths);
    }
    ~SpeechDialogs() override { SetAppPaths(m_saved); }

    template <class T>
    static T* Child(const QWidget& dialog, const char* name)
    {
        // Matches both type and object name, through nested children too, so a renamed control is
        // reported here by name.
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static void Fill(QWidget& dialog, const char* text, const char* name, const char* language)
    {
        Child<QLineEdit>(dialog, "text")->setText(QString::fromUtf8(text));
        Child<QLineEdit>(dialog, "name")->setText(QString::fromUtf8(name));
        QComboBox* languages = Child<QComboBox>(dialog, "language");
        // Looks up the language code held as item data, not the shown text. An unknown code gives
        // -1, which leaves nothing selected.
        languages->setCurrentIndex(languages->findData(QString::fromLatin1(language)));
    }
    size_t FileCount() const
    {
        std::error_code ec;
        // A missing folder counts as 0, so "nothing written" holds even where the folder was never
        // made.
        return fs::exists(custom, ec) ? static_cast<size_t>(std::distance(fs::directory_iterator(custom), {})) : 0;
    }

    CAppPaths m_saved;
    ScratchDir dir;
    // Must stay below dir: members are initialized in order of declaration, and this one is built
    // from dir.
    std::string custom = dir / "data/Custom";
    RecordingNotifier notices;
};

TEST_F(SpeechDialogs, SpeakTextOffersEnglishFirstAndTheVoicesOfTheLanguage)
{
    CTestSpeakTextDlg dialog(nullptr, "Start");
    EXPECT_EQ(Child<QLineEdit>(dialog, "name")->text(), "Start") << "the voice panel's name";
    QComboBox* languages = Child<QComboBox>(dialog, "language");
    QComboBox* voices = Child<QComboBox>(dialog, "voice");
    EXPECT_EQ(languages->itemText(0), "English (en)");
    EXPECT_EQ(languages->itemText(languages->findData("de")), "Deutsch (de)") << "by name, as the clock voice's";
    EXPECT_EQ(voices->itemText(0), "awb") << "the stock clock's voice";
    // At least 1 means present but not first; findText gives -1 when the voice is missing.
    EXPECT_GE(voices->findText("slt"), 1);
    for (const char* code : {"de", "fr", "sv", "no", "fi", "es", "it", "cs"}) {
        languages->setCurrentIndex(languages->findData(code));
        ASSERT_GE(languages->currentIndex(), 0) << code;
        // The first voice bears the language code itself, except that "no" is served by "nb".
        EXPECT_EQ(voices->itemText(0), std::string(code) == "no" ? "nb" : code) << code;
        // An English voice must be gone, which shows the list is refilled when the language
        // changes.
        EXPECT_EQ(voices->findText("awb"), -1) << code;
    }
}

TEST_F(SpeechDialogs, PlayLetsTheTextBeHeardAndSaveMakesTheRecording)
{
    CTestSpeakTextDlg dialog(nullptr, "");
    Fill(dialog, "Noch eine Minute", "EineMinute", "de");
    Child<QPushButton>(dialog, "play")->click();
    ASSERT_EQ(dialog.played.size(), 1u);
    EXPECT_EQ(FileCount(), 0u) << "heard, not saved";
    // Rejected is also the result of a dialog that was never finished, so this shows that Play
    // does not accept it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    Child<QPushButton>(dialog, "save")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The name comes back as typed, while the file is looked for in lower case.
    EXPECT_EQ(dialog.GetSavedName(), "EineMinute");
    // The synthesizers vary a little from one call to the next.
    const std::vector<uint8_t> saved = ReadBytes(custom + "/eineminute.wav");
    EXPECT_TRUE(CWave(custom + "/eineminute.wav").IsValid());
    // Only the sizes are compared, within 2 percent: a saved file of 50,000 bytes allows a
    // difference of 1,000.
    EXPECT_NEAR(static_cast<double>(saved.size()), static_cast<double>(dialog.played[0].size()), saved.size() * 0.02)
        << "what was heard is what was saved";
    EXPECT_EQ(notices.Texts(), std::vector<std::string>());
}

TEST_F(SpeechDialogs, SaveRefusalsKeepTheDialogOpenAndWriteNothing)
{
    struct Case {
        const char* text;
        const char* name;
        std::string notice;
    } cases[] = {
        {"Go", "ksnum05", "Names starting 'kshour' or 'ksnum' are reserved."},
        {"Go", "../go", "'../go' is not a valid PC file name"},
        {"Go", "", "Name for a recording must be supplied."},
        {"", "go", "Text to speak must be supplied."},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so no result or saved name carries over. The notices do pile
        // up, hence the look at the last one below.
        CTestSpeakTextDlg dialog(nullptr, "");
        Fill(dialog, c.text, c.name, "en");
        Child<QPushButton>(dialog, "save")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.name;
        EXPECT_EQ(dialog.GetSavedName(), "");
        ASSERT_FALSE(notices.notices.empty());
        EXPECT_EQ(notices.notices.back().text, c.notice);
        EXPECT_EQ(notices.notices.back().icon, NoticeIcon::Warning);
    }
    EXPECT_EQ(FileCount(), 0u);
}

// A long text shows how far the voice has come, and Cancel stops it with
// nothing saved.
TEST_F(SpeechDialogs, ALongTextShowsProgressAndCanBeCancelled)
{
    CTestSpeakTextDlg dialog(nullptr, "");
    std::string text;
    // 25 sentences of 33 characters, 825 in all, give the timer below time to catch the work half
    // done.
    for (int i = 0; i < 25; ++i)
        text += "The next start is in one minute. ";
    Fill(dialog, text.c_str(), "long", "en");
    // Stays -1 if no progress window is ever caught, which fails the check for more than 0.
    int percent = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (CProgressWnd* window : dialog.findChildren<CProgressWnd*>()) {
            if (window->isVisible() && window->GetPos() > 0) {
                percent = window->GetPos();
                window->Cancel();
            }
        }
    });
    // Must run before the click, which returns only when the speaking has ended; the timer fires
    // while the dialog handles events during its work.
    watch.start(20);
    Child<QPushButton>(dialog, "save")->click();
    EXPECT_GT(percent, 0);
    EXPECT_LT(percent, 100);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"Speaking the text was cancelled; nothing was changed."});
    EXPECT_EQ(FileCount(), 0u);
}

TEST_F(SpeechDialogs, AClockVoiceInALanguageReplacesFilesOnlyOnceConfirmed)
{
    CTestClockVoiceDlg dialog(nullptr, custom);
    ASSERT_TRUE(dialog.HasLanguages());
    QComboBox* languages = Child<QComboBox>(dialog, "language");
    ASSERT_EQ(languages->count(), 9);
    EXPECT_EQ(languages->itemText(1), "Deutsch (de)");
    EXPECT_GE(dialog.minimumWidth(), dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()))
        << "the title bar shows the whole title";
    languages->setCurrentIndex(languages->findData("it"));

    fs::create_directories(custom);
    // One file under a name the clock voice also uses, so that there is something to replace.
    WriteSilentWav(custom + "/kshour12.wav", 30);
    const std::vector<uint8_t> mine = ReadBytes(custom + "/kshour12.wav");
    Child<QPushButton>(dialog, "make")->click();
    // The question counts the files already there, 1, not the number about to be made.
    EXPECT_EQ(dialog.asked, std::vector<int>{1});
    EXPECT_EQ(ReadBytes(custom + "/kshour12.wav"), mine);
    EXPECT_EQ(FileCount(), 1u);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // The same dialog goes on, so a refusal must leave it usable.
    dialog.replaceAnswer = true;
    Child<QPushButton>(dialog, "make")->click();
    // The file already there is overwritten, not added to: 92 new names and kshour12.wav make 93.
    EXPECT_EQ(FileCount(), 93u);
    EXPECT_NE(ReadBytes(custom + "/kshour12.wav"), mine);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_FALSE(notices.notices.empty());
    EXPECT_EQ(notices.notices.back().text, "The Italiano clock voice is made; the spoken times use it from now on.");
}

TEST_F(SpeechDialogs, RecordTimesOpensTheClockVoiceLanguageDialog)
{
    CRecordTimesDlg recordTimes(nullptr, nullptr, nullptr);
    // The language dialog runs modally: closed from a timer once it shows.
    CClockVoiceLanguageDlg* opened = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&opened] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<CClockVoiceLanguageDlg*>(window);
            // Waits until the dialog shows, as rejecting it before its modal loop runs would not
            // end that loop.
            if (dialog && dialog->isVisible()) {
                opened = dialog;
                dialog->reject();
            }
        }
    });
    poll.start(10);
    auto* button = qobject_cast<QPushButton*>(recordTimes.GetDlgItem(CRecordTimesDlg::kClockVoiceLanguageId));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Clock voice in a &language...");
    button->click();
    // Compared with null only, since the dialog may be destroyed by the time the click returns.
    EXPECT_NE(opened, nullptr);
    EXPECT_EQ(FileCount(), 0u) << "cancelled";
}

} // namespace
