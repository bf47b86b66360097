// File > Start list...: importing asks before it replaces (No is the
// default), the entries show by start place, and the list's schedule goes to
// the window only when the user says yes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "app/StartListDialog.h"
#include "core/AppPaths.h"
#include "core/ScheduleText.h"
#include "model/RecordCollection.h"
#include "tests/support/TestSupport.h"

namespace {

// Answers the next question box with `button`, and keeps its text and default.
class Answer {
public:
    // The question box runs its own event loop and blocks the call that opened it, so the Answer
    // must exist before that call. Its timer then fires inside the box's loop every 10 ms.
    explicit Answer(QMessageBox::StandardButton button) : m_button(button)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no box up yet this tick does nothing and the next one looks again. After one
            // box m_done stops further answers, so each question needs an Answer of its own.
            if (!box || m_done)
                return;
            m_done = true;
            // Text and default are read before the click, because the click ends the box and its
            // owner may then destroy it.
            text = box->text().toStdString();
            defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
            box->button(m_button)->click();
        });
        m_timer.start(10);
    }
    std::string text;
    bool defaultIsNo = false;

private:
    QMessageBox::StandardButton m_button;
    bool m_done = false;
    QTimer m_timer;
};

// Members are built in the order declared: the folder, then the paths that point into it, then the
// collection and the dialog that use them. Moving a member up or down changes what the dialog
// finds when it starts.
class StartListDialogTest : public ::testing::Test {
protected:
    QString Write(const std::string& name, const std::string& text)
    {
        WriteBytes(dir / name, std::vector<uint8_t>(text.begin(), text.end()));
        return QString::fromStdString(dir / name);
    }

    ScratchDir dir;
    // The flag exists so that SetAppPaths runs between two member initialisers; the comma
    // expression drops the call's result and yields true.
    bool pathsSet = (SetAppPaths(MakeDefaultAppPaths(dir.path().string())), true);
    CRecordCollection collection;
    RecordingNotifier notes;
    std::string scheduled;
    CStartListDialog dialog{collection, [this](const std::string& first, const std::string& last,
                                               const std::string& interval) { scheduled = first + " " + last + " " + interval; }};
};

TEST_F(StartListDialogTest, ImportShowsEntriesByPlaceAndAsksBeforeReplacing)
{
    const QString first = Write("a.csv", "Start;Name;Start place\n10:00;Ola Berg;North\n10:02;Kari Lie;South\n10:01;Bo Ek;North\n");
    // There is no list to replace yet, so no Answer stands by.
    ASSERT_TRUE(dialog.ImportFile(first, {}));
    EXPECT_EQ(collection.GetStartListFile(), kStartListFileName);
    auto* entries = dialog.findChild<QTreeWidget*>("entries");
    auto* place = dialog.findChild<QComboBox*>("place");
    ASSERT_EQ(entries->topLevelItemCount(), 3);
    // Bo Ek is third in the file but starts at 10:01, between 10:00 and 10:02, so he comes second
    // in the tree.
    EXPECT_EQ(entries->topLevelItem(1)->text(2), "Bo Ek");
    // North and South make two choices; the third, at index 0, shows all entries again. Index 2 is
    // South, with one runner.
    ASSERT_EQ(place->count(), 3);
    place->setCurrentIndex(2);
    ASSERT_EQ(entries->topLevelItemCount(), 1);
    EXPECT_EQ(entries->topLevelItem(0)->text(2), "Kari Lie");

    const QString second = Write("b.csv", "Start;Name\n11:00;Eva Ek\n");
    {
        Answer no(QMessageBox::No);
        EXPECT_FALSE(dialog.ImportFile(second, {}));
        EXPECT_TRUE(no.defaultIsNo);
        // The question counts the whole list, 3, although the place filter shows one row at this
        // moment.
        EXPECT_EQ(no.text, "Replace the start list (entries: 3) with the one in " + second.toStdString() + "?");
    }
    place->setCurrentIndex(0);
    EXPECT_EQ(entries->topLevelItemCount(), 3);
    {
        Answer yes(QMessageBox::Yes);
        EXPECT_TRUE(dialog.ImportFile(second, {}));
    }
    EXPECT_EQ(entries->topLevelItemCount(), 1);

    // A file that is no start list changes nothing and says why.
    Answer yes(QMessageBox::Yes);
    EXPECT_FALSE(dialog.ImportFile(Write("c.csv", "Name\nOla\n"), {}));
    EXPECT_EQ(entries->topLevelItemCount(), 1);
    ASSERT_FALSE(notes.Texts().empty());
    EXPECT_NE(notes.Texts().back().find("The start list was not changed."), std::string::npos);
}

TEST_F(StartListDialogTest, OffersTheListsScheduleAndRemovesOnlyWhenAsked)
{
    ASSERT_TRUE(dialog.ImportFile(Write("a.csv", "Start;Name\n10:00;A\n10:02;B\n10:01;C\n"), {}));
    {
        Answer no(QMessageBox::No);
        dialog.OfferSchedule();
        EXPECT_TRUE(no.defaultIsNo);
        // The rows stand as 10:00, 10:02, 10:01, so the last start is the latest time and not the
        // last row, and the interval is the one-minute gap between neighbours in time.
        EXPECT_EQ(no.text, "Set the first start to 10:00:00, the last start to 10:02:00 and the interval to 1:00?");
    }
    EXPECT_EQ(scheduled, "");
    {
        Answer yes(QMessageBox::Yes);
        dialog.OfferSchedule();
    }
    EXPECT_EQ(scheduled, "10:00:00 10:02:00 1:00");
    {
        Answer no(QMessageBox::No);
        dialog.RemoveList();
        EXPECT_TRUE(no.defaultIsNo);
    }
    EXPECT_EQ(collection.GetStartListFile(), kStartListFileName);
    {
        Answer yes(QMessageBox::Yes);
        dialog.RemoveList();
    }
    EXPECT_EQ(collection.GetStartListFile(), "");
    // Removing takes away both the name kept in the collection and the file in the folder.
    EXPECT_FALSE(FileExists(dir / kStartListFileName));
}

} // namespace
