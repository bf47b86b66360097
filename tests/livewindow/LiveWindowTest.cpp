#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTime>
#include <chrono>
#include <filesystem>

#include "app/LiveWindow.h"
#include "live/AlsaSink.h"
#include "platform/SoundDevice.h"
#include "sound/Wave.h"
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "tests/platform/FileSoundDevice.h"

namespace {

QString Text(QWidget& window, const char* name)
{
    auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

bool NothingPlayed(const CFileSoundDevice& device)
{
    try {
        return device.Output().empty();
    } catch (const std::exception&) {
        return true; // the device's file is made at the first play
    }
}

// A session of `seconds` of sound whose first sample sounds `in` from now,
// with one message "beep" at 0.2 s, playing to the file device.
CLiveSession MakeSession(const ScratchDir& dir, double seconds, WallNs in)
{
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 22050), 0);
    for (size_t i = 4410; i < 8820 && i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(1000 + i % 500);
    WriteWav(dir / "out.wav", samples);
    CLiveSession session;
    session.path = dir / "out.wav";
    session.source = OpenSampleSource(session.path);
    session.origin = CSystemClock().Now() + in;
    session.entries = {{{}, {}, "beep", 4410, 8820}};
    session.starts = {session.origin};
    return session;
}

class LiveWindowTest : public MainWindowTest {};

TEST_F(LiveWindowTest, MainWindowOffersPlayOnTime)
{
    auto* button = Button(kIdPlayOnTime);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Play o&n time"));
    auto* command = Window().GetCommand(ID_FILE_PLAYONTIME);
    ASSERT_NE(command, nullptr);
    // In the File menu, right after Create.
    auto* file = qobject_cast<QMenu*>(command->parent());
    ASSERT_NE(file, nullptr);
    const auto actions = file->actions();
    const auto at = actions.indexOf(command);
    ASSERT_GT(at, 0);
    EXPECT_EQ(actions[at - 1], Window().GetCommand(ID_FILE_CREATE));
}

// An output that is missing or does not hold what the configuration makes
// is made (again) only once the user agrees, lengths said as a clock reads
// them; No (the default) plays nothing and says why.
TEST_F(LiveWindowTest, MakesAStaleOrMissingOutputOnlyWhenAsked)
{
    Record("hello", 500);
    ASSERT_NE(m_collection.AddCustomOffset("hello", false, "00:10.0"), nullptr);
    // An hour ahead, so that the schedule is still to be played.
    const std::string start = QTime::currentTime().addSecs(3600).toString("HH:mm").toStdString();
    m_collection.SetStartTime(start);
    m_collection.SetStopTime(start);
    Window().LoadFromCollection();
    struct Case {
        const char* name;
        bool stale;
        const char* asked; // in the question
        const char* told;  // once made
    };
    for (const Case& c :
         {Case{"missing.wav", false, " yet. Create it now (0:11 of sound) and play it on time?", ": there was none."},
          Case{"stale.wav", true, " does not hold what the schedule and its messages make now: it holds 0:02 of "
                                  "sound, they make 0:11, and the two differ from " ,
               " again: it did not hold what the configuration makes"}}) {
        const std::string path = m_folders.Scratch(c.name);
        if (c.stale)
            WriteWav(path, std::vector<int16_t>(44100, 0));
        SetField(1049, path);

        // No: the file stays as it was, nothing plays.
        m_notices.notices.clear();
        Window().questions.clear();
        Window().questionAnswer = false;
        Click(kIdPlayOnTime);
        ASSERT_EQ(Window().questions.size(), 1u) << c.name;
        EXPECT_NE(Window().questions[0].find(c.asked), std::string::npos) << Window().questions[0];
        ASSERT_FALSE(m_notices.notices.empty()) << c.name;
        EXPECT_EQ(m_notices.notices.back().text.rfind("Nothing plays: ", 0), 0u) << m_notices.notices.back().text;
        EXPECT_EQ(Window().findChild<CLiveWindow*>(), nullptr);
        EXPECT_EQ(std::filesystem::exists(path), c.stale);
        if (c.stale)
            EXPECT_EQ(CWaveReader(path).GetDataSize(), 44100u * 2);

        // Yes: made, said, and played. The File menu entry does what the button does.
        m_notices.notices.clear();
        Window().questionAnswer = true;
        Window().GetCommand(ID_FILE_PLAYONTIME)->trigger();
        const auto told = std::find_if(m_notices.notices.begin(), m_notices.notices.end(), [&](const auto& notice) {
            return notice.text.rfind("Made " + path, 0) == 0;
        });
        ASSERT_NE(told, m_notices.notices.end()) << c.name;
        EXPECT_NE(told->text.find(c.told), std::string::npos) << told->text;
        EXPECT_GT(CWaveReader(path).GetDataSize(), 22050u * 2 * 10);
        if (auto* live = Window().findChild<CLiveWindow*>())
            delete live;
    }
}

// A stale output may also be played as it is, its first sample at a time
// the user gives (the plan's suggested): the file stays untouched, the
// window says it names no message, and a cancelled time plays nothing.
TEST_F(LiveWindowTest, PlaysAStaleOutputAsItIsFromAGivenTime)
{
    Record("hello", 500);
    ASSERT_NE(m_collection.AddCustomOffset("hello", false, "00:10.0"), nullptr);
    const QTime start = QTime::currentTime().addSecs(3600);
    m_collection.SetStartTime(start.toString("HH:mm").toStdString());
    m_collection.SetStopTime(start.toString("HH:mm").toStdString());
    Window().LoadFromCollection();
    const std::string path = m_folders.Scratch("stale.wav");
    WriteWav(path, std::vector<int16_t>(44100, 0));
    SetField(1049, path);
    Window().wayAnswer = ProceedAnswer::OtherWay;
    CFileSoundDevice device;
    const std::string before = GetSoundDeviceName();
    SetSoundDeviceName(CFileSoundDevice::kOutput);

    struct Case {
        const char* name;
        std::optional<QTime> first;
        bool plays;
    };
    for (const Case& c : {Case{"cancelled", std::nullopt, false},
                          Case{"over", QTime::currentTime().addSecs(-60), false},
                          Case{"ahead", QTime::currentTime().addSecs(1800), true}}) {
        Window().timeQuestions.clear();
        Window().timeAnswer = c.first;
        m_notices.notices.clear();
        Click(kIdPlayOnTime);
        ASSERT_EQ(Window().timeQuestions.size(), 1u) << c.name;
        EXPECT_EQ(Window().timeQuestions[0].toString("HH:mm"), start.toString("HH:mm")) << c.name;
        EXPECT_EQ(CWaveReader(path).GetDataSize(), 44100u * 2) << c.name;
        auto* live = Window().findChild<CLiveWindow*>();
        ASSERT_EQ(live != nullptr, c.plays) << c.name << (m_notices.notices.empty() ? "" : ": " + m_notices.notices.back().text);
        if (!c.plays)
            continue;
        live->Refresh();
        EXPECT_TRUE(Text(*live, "liveChange").startsWith("Played as it is, its first sample at " +
                                                         c.first->toString("HH:mm:ss")))
            << Text(*live, "liveChange").toStdString();
        EXPECT_TRUE(Text(*live, "liveCountdown").startsWith("Starts in 00:"))
            << Text(*live, "liveCountdown").toStdString();
        EXPECT_EQ(Text(*live, "liveNext"), QStringLiteral("Next: -"));
        delete live;
    }
    SetSoundDeviceName(before);
}

// The window counts down, plays the file through the device, tells the
// message sounding, the error and the clock state, and ends Finished.
TEST(LiveWindow, CountsDownThenPlaysToTheEnd)
{
    CFileSoundDevice device;
    ScratchDir dir;
    CLiveWindow window(MakeSession(dir, 1.0, 1'200'000'000), std::make_unique<CAlsaSink>(CFileSoundDevice::kOutput));
    window.show();
    EXPECT_TRUE(Text(window, "liveCountdown").startsWith("Starts in 00:00:0")) << Text(window, "liveCountdown").toStdString();
    EXPECT_EQ(Text(window, "liveNext").left(11), QStringLiteral("Next: beep "));
    EXPECT_TRUE(Text(window, "liveState").startsWith("Waiting to play"));
    EXPECT_TRUE(Text(window, "liveSync").startsWith("clock")) << Text(window, "liveSync").toStdString();
    EXPECT_EQ(Text(window, "liveClock").size(), 8);

    QTest::qWait(1600); // 1.2 s to the start, the beep from 0.2 to 0.4 s
    window.Refresh();
    EXPECT_TRUE(Text(window, "liveError").startsWith("Measured error: ")) << Text(window, "liveError").toStdString();
    EXPECT_NE(Text(window, "liveError"), QStringLiteral("Measured error: -"));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (window.IsPlaying() && std::chrono::steady_clock::now() < deadline)
        QTest::qWait(50);
    window.Refresh();
    EXPECT_EQ(Text(window, "liveState"), QStringLiteral("Finished"));
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("liveStop"))->isEnabled());
    EXPECT_EQ(device.Output().size(), 2u * 22050);
}

// Stop, Escape and closing the window ask first, keeping the sound by
// default; once the user says so the playing ends at once, the window says
// it is not playing and offers Play on time again.
TEST(LiveWindow, StoppingAsksFirstThenEndsThePlayingAtOnce)
{
    CFileSoundDevice device;
    ScratchDir dir;
    enum class Way { StopButton, EnterOnStop, Escape, Close };
    for (Way way : {Way::StopButton, Way::EnterOnStop, Way::Escape, Way::Close}) {
        SCOPED_TRACE(static_cast<int>(way));
        CLiveWindow window(MakeSession(dir, 1.0, 30 * kNsPerSecond),
                           std::make_unique<CAlsaSink>(CFileSoundDevice::kOutput));
        int playedAgain = 0;
        window.SetPlayAgain([&playedAgain] { ++playedAgain; });
        window.show();
        auto* stop = window.findChild<QPushButton*>(QStringLiteral("liveStop"));
        auto act = [&] {
            switch (way) {
            case Way::StopButton:
                stop->click();
                break;
            case Way::EnterOnStop:
                stop->setFocus();
                QTest::keyClick(stop, Qt::Key_Return);
                break;
            case Way::Escape:
                QTest::keyClick(&window, Qt::Key_Escape);
                break;
            case Way::Close:
                window.close();
                break;
            }
        };
        for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            NextQuestion question(answer);
            const auto before = std::chrono::steady_clock::now();
            act();
            ASSERT_TRUE(question.asked);
            EXPECT_EQ(question.defaultButton, QMessageBox::No) << "keep playing is the default";
            EXPECT_EQ(question.text,
                      "Stop the event's sound? Nothing more is heard until Play on time is pressed again.");
            EXPECT_EQ(window.IsPlaying(), answer == QMessageBox::No);
            EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
        }
        window.Refresh();
        EXPECT_EQ(Text(window, "liveState"), QStringLiteral("Stopped: the event's sound is not playing"));
        EXPECT_EQ(Text(window, "liveCountdown"), QStringLiteral("Not playing"));
        auto* again = window.findChild<QPushButton*>(QStringLiteral("livePlayAgain"));
        ASSERT_NE(again, nullptr);
        if (way != Way::Close) {
            EXPECT_TRUE(again->isVisible());
            again->click();
            EXPECT_EQ(playedAgain, 1);
        }
        EXPECT_TRUE(NothingPlayed(device));
    }
}

// A change that Create refuses while the window plays is told in the
// window, with Create's reason; the follower's thread opens no message box.
TEST_F(LiveWindowTest, ARefusedChangeIsToldInTheWindowNotInABox)
{
    CFileSoundDevice device;
    ScratchDir dir;
    Record("A", 500);
    Record("B", 500);
    const auto overlapping = [](CRecordCollection& collection, CScheduleRequest& request, std::string&) {
        collection.AddCustomOffset("A", false, "00:00.0");
        collection.AddCustomOffset("B", false, "00:00.1");
        request = {"10:00:00", "10:00:00", "01:00", ""};
        return true;
    };
    CLiveWindow window(MakeSession(dir, 1.0, 60 * kNsPerSecond), std::make_unique<CAlsaSink>(CFileSoundDevice::kOutput),
                       nullptr, overlapping);
    window.show();
    m_notices.notices.clear();
    Record("changed", 100); // a change in the watched folders
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Text(window, "liveChange").isEmpty() && std::chrono::steady_clock::now() < deadline) {
        QTest::qWait(50);
        window.Refresh();
    }
    const std::string told = Text(window, "liveChange").toStdString();
    EXPECT_EQ(told.rfind("The change was not taken: Recording \"B\" starting at ", 0), 0u) << told;
    EXPECT_NE(told.find(" overlaps \"A\" finishing at "), std::string::npos) << told;
    EXPECT_NE(told.find(". Still playing " + (dir / "out.wav") + " as it was."), std::string::npos) << told;
    EXPECT_TRUE(m_notices.notices.empty()) << m_notices.notices.front().text;
    EXPECT_TRUE(window.IsPlaying());
}

// Leaving the program while the sound plays asks first, keeping it by default.
TEST_F(LiveWindowTest, ExitWhilePlayingAsksFirst)
{
    ScratchDir dir;
    CFileSoundDevice device;
    Window().show();
    auto* live = new CLiveWindow(MakeSession(dir, 1.0, 30 * kNsPerSecond),
                                 std::make_unique<CAlsaSink>(CFileSoundDevice::kOutput), &Window());
    live->setWindowFlag(Qt::Window);
    live->show();
    Window().questionAnswer = false;
    Window().GetCommand(ID_FILE_EXIT)->trigger();
    EXPECT_EQ(Window().questions,
              std::vector<std::string>{"The event's sound is playing on time. Stop it and leave Kestrune?"});
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(live->IsPlaying());
    Window().close(); // the window's own close asks as well
    EXPECT_EQ(Window().questions.size(), 2u);
    EXPECT_TRUE(Window().isVisible());

    Window().questionAnswer = true;
    Window().GetCommand(ID_FILE_EXIT)->trigger();
    EXPECT_FALSE(Window().isVisible());
}

} // namespace
