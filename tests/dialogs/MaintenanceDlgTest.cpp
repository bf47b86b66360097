/*
 * Drives the maintenance dialog, which lists recordings that can be removed, against a scratch
 * folder filled with small WAV files. The fixture points the application's custom folder there and
 * holds the collection whose messages make a recording count as in use. A test writes files and
 * messages first and then builds the dialog, which reads the folder as it opens; clicks on its
 * radio buttons switch between unused recordings and clock voice files. Subclasses stand in for
 * the question and the player, so the results can be read back as rows, files and recorded calls.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "core/AppPaths.h"
#include "model/RecordCollection.h"
#include "tests/support/TestSupport.h"
#include "ui/DialogUnits.h"
#include "ui/MaintenanceDlg.h"

namespace fs = std::filesystem;

namespace {

class Maintenance : public ::testing::Test {
protected:
    // The paths are global to the process, so the old ones are kept here and put back by the
    // destructor; otherwise later tests would work in a deleted folder.
    Maintenance() : m_saved(GetAppPaths())
    {
        CAppPaths paths = m_saved;
        paths.customFolder = custom.path().string();
        SetAppPaths(paths);
    }
    ~Maintenance() override { SetAppPaths(m_saved); }

    void Record(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            WriteSilentWav(custom / name, 10);
    }
    // Names are given without their ending, as messages hold them. The offsets run from 00:10.0 in
    // steps of one second, so no two messages in a call share a time. A failed assertion leaves
    // only this helper, not the calling test.
    void Schedule(std::initializer_list<const char*> names)
    {
        int second = 10;
        for (const char* name : names)
            ASSERT_TRUE(collection.AddCustomOffset(name, false, "00:" + std::to_string(second++) + ".0"));
    }

    static QTreeWidget* List(const CMaintenanceDlg& dialog) { return FindControlAs<QTreeWidget>(&dialog, kIdMaintenanceList); }
    static QRadioButton* Radio(const CMaintenanceDlg& dialog, int id) { return FindControlAs<QRadioButton>(&dialog, id); }
    // A click on the button's circle, where the user would click.
    static void Choose(const CMaintenanceDlg& dialog, int id)
    {
        QRadioButton* radio = Radio(dialog, id);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, radio->height() / 2));
    }

    // Name and File of every row, in order.
    std::vector<std::pair<std::string, std::string>> Rows(const CMaintenanceDlg& dialog) const
    {
        std::vector<std::pair<std::string, std::string>> rows;
        QTreeWidget* list = List(dialog);
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows.emplace_back(list->topLevelItem(row)->text(0).toStdString(),
                              list->topLevelItem(row)->text(CMaintenanceDlg::kFile).toStdString());
        return rows;
    }
    // The row expected for a file: the File column holds the whole path, not just the name.
    std::pair<std::string, std::string> Row(const std::string& name, const std::string& file) const
    {
        return {name, custom / file};
    }

    ScratchDir custom;
    CRecordCollection collection;
    // Collects the notices of this thread while the fixture lives, so a test can also show that
    // none came.
    RecordingNotifier notices;

private:
    CAppPaths m_saved;
};

TEST_F(Maintenance, MessagesListsOnlyRecordingsNoMessageUses)
{
    Record({"intro.wav", "outro.wav"});
    Schedule({"intro"});
    CMaintenanceDlg dialog(nullptr, collection);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Recording Maintenance"));
    EXPECT_EQ(dialog.m_nType, CMaintenanceDlg::kMessages);
    EXPECT_TRUE(Radio(dialog, kIdMaintenanceMessages)->isChecked());
    // "intro" is in use by the message and drops out, although the file is in the folder.
    EXPECT_EQ(Rows(dialog), (std::vector{Row("outro", "outro.wav")}));
}

TEST_F(Maintenance, ClockVoiceFilesAreListedOnlyAsCustomisedTimesAndNumbers)
{
    // Clock voice files belong to the other list, and a file that is no recording to neither.
    // "ksnum05" and "ksnum5" are different words and must stay two rows.
    Record({"kshour07.wav", "ksnum05.wav", "ksnum5.wav", "jingle.wav", "notes.txt"});
    CMaintenanceDlg dialog(nullptr, collection);
    EXPECT_EQ(Rows(dialog), (std::vector{Row("jingle", "jingle.wav")}));

    Choose(dialog, kIdMaintenanceCustomised);
    EXPECT_EQ(Rows(dialog), (std::vector{Row("hour: 07", "kshour07.wav"), Row("number: 05", "ksnum05.wav"),
                                         Row("number: 5", "ksnum5.wav")}));
    Choose(dialog, kIdMaintenanceMessages);
    EXPECT_EQ(Rows(dialog), (std::vector{Row("jingle", "jingle.wav")}));
}

// The files and messages to begin with, and the kind and number of rows the dialog should then
// open with.
struct OpeningCase {
    const char* what;
    std::vector<const char*> files;
    std::vector<const char*> messages;
    int type;
    std::size_t rows;
};

TEST_F(Maintenance, OpensOnTheKindThatHasSomethingToRemove)
{
    // The dialog moves to the customised kind only when the messages kind is empty and clock voice
    // files exist; with both empty, or both filled, it stays on messages.
    const OpeningCase cases[] = {
        {"every recording in use, clock voice recorded", {"a.wav", "kshour07.wav", "ksnum12.wav"}, {"a"},
         CMaintenanceDlg::kCustomised, 2},
        {"nothing recorded", {}, {}, CMaintenanceDlg::kMessages, 0},
        {"every recording in use, no clock voice", {"a.wav"}, {"a"}, CMaintenanceDlg::kMessages, 0},
        {"an unused recording and clock voice", {"b.wav", "ksnum01.wav"}, {}, CMaintenanceDlg::kMessages, 1},
    };
    for (const OpeningCase& opening : cases) {
        SCOPED_TRACE(opening.what);
        for (const auto& file : fs::directory_iterator(custom.path()))
            fs::remove(file.path());
        // Files and messages of the case before would otherwise count in this one, as the fixture
        // is shared by the whole loop.
        collection.RemoveAllRecords();
        for (const char* file : opening.files)
            WriteSilentWav(custom / file, 10);
        for (const char* message : opening.messages)
            ASSERT_TRUE(collection.AddCustomOffset(message, false, "00:10.0"));

        CMaintenanceDlg dialog(nullptr, collection);
        EXPECT_EQ(dialog.m_nType, opening.type);
        EXPECT_TRUE(Radio(dialog, opening.type == CMaintenanceDlg::kMessages ? kIdMaintenanceMessages : kIdMaintenanceCustomised)->isChecked());
        EXPECT_EQ(List(dialog)->topLevelItemCount(), static_cast<int>(opening.rows));
    }
}

TEST_F(Maintenance, AMissingCustomFolderGivesAnEmptyList)
{
    // Starts from the fixture's paths and changes one folder; the fixture's destructor undoes this
    // too.
    CAppPaths paths = GetAppPaths();
    paths.customFolder = custom / "missing";
    SetAppPaths(paths);
    CMaintenanceDlg dialog(nullptr, collection);
    EXPECT_EQ(dialog.m_nType, CMaintenanceDlg::kMessages);
    EXPECT_EQ(List(dialog)->topLevelItemCount(), 0);
}

// Messages and clock voice find their files whatever the case of the names,
// so a file in use in another case is not offered for deletion.
TEST_F(Maintenance, RecordingsInUseInAnotherCaseAreNotOffered)
{
    Record({"hello.wav", "Spare.WAV", "KSHOUR08.wav"});
    Schedule({"Hello"});
    CMaintenanceDlg dialog(nullptr, collection);
    EXPECT_EQ(Rows(dialog), (std::vector{Row("Spare", "Spare.WAV")}));
    Choose(dialog, kIdMaintenanceCustomised);
    EXPECT_EQ(Rows(dialog), (std::vector{Row("hour: 08", "KSHOUR08.wav")}));
}

// The dialog with its question answered by the test.
class AnsweredMaintenanceDlg : public CMaintenanceDlg {
public:
    using CMaintenanceDlg::CMaintenanceDlg;
    bool answer = true;
    std::vector<QStringList> asked;

protected:
    // Notes the names of each question and gives the prepared answer, so no window waits for a
    // user.
    bool AskDelete(const QStringList& names) override
    {
        asked.push_back(names);
        return answer;
    }
};

// The dialog whose player notes what it was given.
class PlayingMaintenanceDlg : public CMaintenanceDlg {
public:
    using CMaintenanceDlg::CMaintenanceDlg;
    std::vector<std::string> played;

protected:
    // Takes the path in place of playing it, so the test needs no sound device.
    void PlayFile(const std::string& path) override { played.push_back(path); }
};

// Each recording shows its length (m:ss.t) and size, its whole path elided
// in the middle and full in the tooltip; Play plays the one chosen.
TEST_F(Maintenance, ShowsLengthSizeAndWholePathAndPlaysTheChosenOne)
{
    // 64,200 ms are 64.2 seconds, shown as 1:04.2. The samples take 64.2 x 22,050 x 2 = 2,831,220
    // bytes, which is 2.7 MB at 1,048,576 bytes each.
    WriteSilentWav(custom / "long.wav", 64'200);
    {
        // The name makes it a recording for the list, but the content cannot be read as one. The
        // inner block closes the stream, so the text is on disk before the dialog looks.
        std::ofstream broken(custom / "broken.wav", std::ios::binary);
        broken << "not a wave";
    }
    PlayingMaintenanceDlg dialog(nullptr, collection);
    QTreeWidget* list = List(dialog);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The rows are in order of name, with "broken" before "long".
    QTreeWidgetItem* broken = list->topLevelItem(0);
    QTreeWidgetItem* recording = list->topLevelItem(1);
    EXPECT_EQ(recording->text(CMaintenanceDlg::kLength), "1:04.2");
    EXPECT_EQ(recording->text(CMaintenanceDlg::kSize), "2.7 MB") << "64.2 s of 16-bit samples at 22,050 Hz";
    EXPECT_EQ(broken->text(CMaintenanceDlg::kLength), "?");
    EXPECT_FALSE(broken->toolTip(CMaintenanceDlg::kLength).isEmpty()) << "why it does not read";
    EXPECT_EQ(recording->toolTip(CMaintenanceDlg::kFile).toStdString(), (custom / "long.wav"));
    EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);

    auto* play = FindControlAs<QPushButton>(&dialog, kIdPlayRecording);
    // Play works on one recording, so it is enabled for exactly one selected row, neither none nor
    // two.
    EXPECT_FALSE(play->isEnabled()) << "nothing chosen";
    list->selectAll();
    EXPECT_FALSE(play->isEnabled()) << "two chosen";
    list->clearSelection();
    recording->setSelected(true);
    ASSERT_TRUE(play->isEnabled());
    play->click();
    EXPECT_EQ(dialog.played, std::vector<std::string>{(custom / "long.wav")});
}

TEST_F(Maintenance, DeleteAsksAndKeepsEverythingWhenTheAnswerIsNo)
{
    Record({"a.wav", "b.wav"});
    AnsweredMaintenanceDlg dialog(nullptr, collection);
    dialog.answer = false;
    // One question covers the whole selection: two rows must lead to a single call with both
    // names.
    List(dialog)->selectAll();
    FindControlAs<QPushButton>(&dialog, kIdMaintenanceDelete)->click();
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0], (QStringList{"a", "b"}));
    EXPECT_EQ(Rows(dialog).size(), 2u);
    EXPECT_TRUE(fs::exists(custom / "a.wav"));
    EXPECT_TRUE(fs::exists(custom / "b.wav"));
}

TEST_F(Maintenance, DeleteRemovesEverySelectedFileAndRowInOneGo)
{
    Record({"a.wav", "b.wav", "c.wav", "d.wav"});
    AnsweredMaintenanceDlg dialog(nullptr, collection);
    ASSERT_EQ(List(dialog)->topLevelItemCount(), 4);
    // The gap at row 1 matters: removing row 0 moves the others up, so a deletion that went on by
    // the old row numbers would hit "b" or miss "d".
    for (int row : {0, 2, 3})
        List(dialog)->topLevelItem(row)->setSelected(true);

    QTest::mouseClick(FindControlAs<QPushButton>(&dialog, kIdMaintenanceDelete), Qt::LeftButton);
    EXPECT_EQ(Rows(dialog), (std::vector{Row("b", "b.wav")}));
    EXPECT_FALSE(fs::exists(custom / "a.wav"));
    EXPECT_TRUE(fs::exists(custom / "b.wav"));
    EXPECT_FALSE(fs::exists(custom / "c.wav"));
    EXPECT_FALSE(fs::exists(custom / "d.wav"));
    EXPECT_TRUE(notices.notices.empty());
}

TEST_F(Maintenance, ARowWhoseFileCannotBeDeletedStays)
{
    Record({"a.wav", "b.wav"});
    AnsweredMaintenanceDlg dialog(nullptr, collection);
    // Removed behind the dialog's back, after it has read the folder, so the row is there but its
    // deletion has nothing to delete.
    fs::remove(custom / "a.wav"); // gone already
    List(dialog)->selectAll();
    FindControlAs<QPushButton>(&dialog, kIdMaintenanceDelete)->click();
    // One failure does not stop the rest: "b" is still deleted, and the row of "a" stays without a
    // notice.
    EXPECT_EQ(Rows(dialog), (std::vector{Row("a", "a.wav")}));
    EXPECT_FALSE(fs::exists(custom / "b.wav"));
    EXPECT_TRUE(notices.notices.empty());
}

TEST_F(Maintenance, TheListIsAboveTheTypesAndButtonsAndTakesTheGrowth)
{
    CMaintenanceDlg dialog(nullptr, collection);
    // Shown first, because the layout gives the controls their final places only then.
    dialog.show();
    const QRect list = List(dialog)->geometry();
    // The button's own coordinates are relative to its parent, so its corner is mapped to the
    // dialog before the two are compared.
    EXPECT_LT(list.bottom(), FindControl(&dialog, kIdMaintenanceDelete)->mapTo(&dialog, QPoint(0, 0)).y());
    EXPECT_LT(list.bottom(), FindControl(&dialog, kIdMaintenanceMessages)->mapTo(&dialog, QPoint(0, 0)).y());
    dialog.resize(dialog.size() + QSize(100, 120));
    // Lets the layout act on the new size. The list must gain the full 100 by 120 pixels, which
    // leaves the other controls as large as before.
    QApplication::processEvents();
    EXPECT_EQ(List(dialog)->size(), list.size() + QSize(100, 120));
    EXPECT_EQ(List(dialog)->headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(List(dialog)->headerItem()->text(CMaintenanceDlg::kFile), QStringLiteral("File"));
    EXPECT_EQ(dialog.m_imageList.size(), 2);
}

} // namespace
