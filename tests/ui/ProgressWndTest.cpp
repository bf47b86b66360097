/*
 * Checks the progress window: the percentage in its title, stepping, cancelling and where it
 * opens. Positions pass through the same settings that the window reads when it is built and
 * writes when it is cancelled, so a test that needs a given place must save it before constructing
 * the window. Keys are posted to the event queue and take effect only when the window pumps
 * messages, as during a long job that runs on the window's own thread.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/DialogUnits.h"
#include "ui/ProgressWnd.h"

namespace {

// Gives each test a known saved position and access to the stored one, under the keys the window
// itself uses.
class ProgressWndTest : public ::testing::Test {
protected:
    // Without this, a position saved by an earlier test, such as the one that presses Cancel,
    // would decide where the next window opens.
    void SetUp() override { SetSavedPosition(-1, -1); }
    static void SetSavedPosition(int x, int y)
    {
        // The object lives only for this call; its destructor writes pending changes out.
        QSettings profile(QStringLiteral("Orvane"), QStringLiteral("Kestrune"));
        profile.setValue(QStringLiteral("Settings/X"), x);
        profile.setValue(QStringLiteral("Settings/Y"), y);
    }
    static QPoint SavedPosition()
    {
        QSettings profile(QStringLiteral("Orvane"), QStringLiteral("Kestrune"));
        return {profile.value(QStringLiteral("Settings/X")).toInt(), profile.value(QStringLiteral("Settings/Y")).toInt()};
    }
};

TEST_F(ProgressWndTest, TitleShowsThePercentageOnlyOnceItChanges)
{
    CProgressWnd progress(nullptr, QStringLiteral("Recording Creation"));
    progress.SetRange(0, 400, 1);
    progress.SetPos(0);
    EXPECT_EQ(progress.windowTitle(), "Recording Creation");
    // 1 of 400 is a quarter percent, so the percentage stays 0 and the title stays bare.
    progress.SetPos(1); // 0.25 % rounds to 0
    EXPECT_EQ(progress.windowTitle(), "Recording Creation");
    progress.SetPos(2); // 0.5 % rounds up
    EXPECT_EQ(progress.windowTitle(), "Recording Creation [1%]");

    // A title set from outside works as a marker: 3 of 400 is 0.75 %, again 1, so it survives
    // until the percentage really changes.
    progress.setWindowTitle(QStringLiteral("untouched"));
    progress.SetPos(3); // still 1 %: the title is not rewritten
    EXPECT_EQ(progress.windowTitle(), "untouched");
    progress.SetPos(400);
    EXPECT_EQ(progress.windowTitle(), "Recording Creation [100%]");
}

TEST_F(ProgressWndTest, PercentExamples)
{
    // The percentage is taken from the lower end: 150 in 100..200 is 50 of 100. 2 of 3 rounds from
    // 66.7 to 67. Empty and reversed ranges count as 0 %, which means no division by the range's
    // size there and a title without brackets.
    struct Case {
        int lower, upper, pos, percent;
    } cases[] = {{0, 400, 2, 1}, {0, 400, 1, 0}, {0, 100, 50, 50}, {100, 200, 150, 50},
                 {0, 3, 2, 67},  {5, 5, 5, 0},   {10, 0, 5, 0},    {0, 0, 7, 0}};
    for (const Case& c : cases) {
        CProgressWnd progress(nullptr, QStringLiteral("T"));
        progress.SetRange(c.lower, c.upper, 1);
        progress.SetPos(c.pos);
        const QString expected = c.percent == 0 ? QStringLiteral("T") : QStringLiteral("T [%1%]").arg(c.percent);
        EXPECT_EQ(progress.windowTitle(), expected) << c.lower << ".." << c.upper << " at " << c.pos;
    }
}

TEST_F(ProgressWndTest, StepItAdvancesByTheStepAndReturnsThePreviousPosition)
{
    CProgressWnd progress;
    progress.SetRange(0, 10, 3);
    // Like StepIt, SetPos returns the position before the move: 0 here, then 2, and the step of 3
    // leads to 5 of 10.
    EXPECT_EQ(progress.SetPos(2), 0);
    EXPECT_EQ(progress.StepIt(), 2);
    EXPECT_EQ(progress.GetPos(), 5);
    EXPECT_EQ(progress.windowTitle(), "Progress [50%]");
}

TEST_F(ProgressWndTest, TheNewTitleShowsFromTheNextPercentageChange)
{
    CProgressWnd progress(nullptr, QStringLiteral("Recording Creation"));
    progress.SetRange(0, 100, 1);
    progress.SetStatusText("Converting wave file to mp3");
    // Only stored for now; the caption is rebuilt when the percentage changes, here from 0 to 10.
    progress.SetTitle("Convert to mp3");
    EXPECT_EQ(progress.windowTitle(), "Recording Creation");
    progress.SetPos(10);
    EXPECT_EQ(progress.windowTitle(), "Convert to mp3 [10%]");
    EXPECT_EQ(progress.GetStatusText(), "Converting wave file to mp3");
    // Longer status texts are cut to 511 characters.
    progress.SetStatusText(std::string(600, 'x'));
    EXPECT_EQ(progress.GetStatusText().size(), 511);
}

TEST_F(ProgressWndTest, EscapeWhilePumpingCancelsOtherKeysDoNot)
{
    CProgressWnd progress;
    // The queue takes ownership of a posted event, so it must come from new and not from the
    // stack.
    QCoreApplication::postEvent(&progress, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    progress.PumpMessages(true);
    EXPECT_FALSE(progress.IsCancelled());

    QCoreApplication::postEvent(&progress, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // The argument decides whether Escape may cancel; with false the same key has no effect.
    progress.PumpMessages(false);
    EXPECT_FALSE(progress.IsCancelled());

    QCoreApplication::postEvent(&progress, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    progress.PumpMessages(true);
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_FALSE(progress.isVisible());
    // Cancelling hides the window, but a later position brings it back. The flag stays set, so the
    // running job has to ask IsCancelled itself and stop.
    progress.SetPos(1); // shown again by the next position
    EXPECT_TRUE(progress.isVisible());
    EXPECT_TRUE(progress.IsCancelled());
}

TEST_F(ProgressWndTest, CancelButtonCancelsAndKeepsThePosition)
{
    SetSavedPosition(40, 30);
    CProgressWnd progress;
    EXPECT_EQ(progress.frameGeometry().topLeft(), QPoint(40, 30));
    progress.move(70, 60);
    // The click goes through the button found by its control id, so the button's connection is
    // tested as well.
    QTest::mouseClick(FindControlAs<QPushButton>(&progress, kIdProgressCancel), Qt::LeftButton);
    EXPECT_TRUE(progress.IsCancelled());
    // The frame's corner is stored, not the inner area's; otherwise the window would wander by the
    // width of its frame at each opening.
    EXPECT_EQ(SavedPosition(), progress.frameGeometry().topLeft());
}

TEST_F(ProgressWndTest, PositionOffTheScreenIsCentredOnTheOwner)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QWidget owner;
    owner.setGeometry(100, 100, 500, 400);
    // One point left of the screen, and two just past its last row and column: with a height of
    // 600 the last row is 599, so 600 is already outside.
    for (QPoint saved : {QPoint(-5, 10), QPoint(10, screen.height()), QPoint(screen.width(), 0)}) {
        SetSavedPosition(saved.x(), saved.y());
        CProgressWnd progress(&owner);
        const QPoint offset = progress.frameGeometry().center() - owner.frameGeometry().center();
        // Centres are whole pixels, so odd and even sizes can differ by one on each axis.
        EXPECT_LE(offset.manhattanLength(), 2) << saved.x() << "," << saved.y();
    }
}

TEST_F(ProgressWndTest, ChildrenAreLaidOutInsideTheWindow)
{
    CProgressWnd progress;
    for (int id : {10, 11, 12}) {
        QWidget* child = FindControl(&progress, id);
        // ASSERT, because the next line uses the pointer.
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(progress.rect().contains(child->geometry())) << id;
    }
    EXPECT_EQ(FindControl(&progress, kIdProgressText)->width(), 390);
    EXPECT_TRUE(progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
