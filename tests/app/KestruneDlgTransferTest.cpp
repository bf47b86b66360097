// Export from the File menu into a folder that already holds a
// configuration: the window asks before replacing it.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "model/RecordCollection.h"
#include "tests/model/ModelTestSupport.h"

namespace fs = std::filesystem;

namespace {

// The folder the user names when asked where to export.
class ExportingDlg : public CKestruneDlg {
public:
    ExportingDlg(CRecordCollection& collection, std::string folder) : CKestruneDlg(collection), m_folder(std::move(folder)) {}

protected:
    // Both arguments are ignored and the folder given to the constructor comes back at once, so
    // OnExport gets its answer without a folder dialog.
    std::string AskFolder(const QString&, bool) override { return m_folder; }

private:
    std::string m_folder;
};

// A small configuration as raw bytes, so that a file read back can be compared with it whole.
std::vector<uint8_t> Config(const std::string& frequency)
{
    const std::string text = "<KestruneConfig><m_Frequency>" + frequency +
                             "</m_Frequency><m_Version>2</m_Version><Records></Records></KestruneConfig>";
    return {text.begin(), text.end()};
}

TEST(KestruneDlgTransfer, ExportAsksBeforeReplacingAConfiguration)
{
    ModelFolders folders;
    CAppPaths paths = GetAppPaths();
    paths.configFile = paths.dataFolder + "/forDoruvan.xml";
    SetAppPaths(paths);
    // Declared outside the loop, so it gathers the notices of both rounds for the single check at
    // the end.
    RecordingNotifier notices;
    const std::string folder = paths.dataFolder + "/usb";
    struct Case {
        QMessageBox::StandardButton answer;
        // What a refused export must leave. It stays empty for Yes, where the new file is judged
        // by its text instead.
        std::vector<uint8_t> left;
    } cases[] = {{QMessageBox::No, Config("9:00")}, {QMessageBox::Yes, {}}};
    for (const Case& test : cases) {
        fs::create_directories(folder);
        WriteBytes(folder + "/forDoruvan.xml", Config("9:00"));
        CRecordCollection collection;
        // Differs from the 9:00 already in the folder. The times below must not contain that text
        // either, as 19:00 would, or the search after a Yes would find it.
        collection.SetFrequency("2:00");
        collection.SetStartTime("10:00");
        collection.SetStopTime("11:00");
        collection.SetFileName(paths.dataFolder + "/run1.mp3");
        ExportingDlg dlg(collection, folder);
        std::string asked;
        // Queued before OnExport because the question blocks there: its own event loop runs this
        // timer while the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text().toStdString();
            box->button(test.answer)->click();
        });
        dlg.OnExport();
        EXPECT_EQ(asked, folder + " already holds a configuration. Replace it?");
        const std::vector<uint8_t> saved = ReadBytes(folder + "/forDoruvan.xml");
        if (test.answer == QMessageBox::No) {
            EXPECT_EQ(saved, test.left);
        } else {
            const std::string text(saved.begin(), saved.end());
            // Without this check an empty file would pass too, since it also lacks 9:00.
            EXPECT_NE(text.find("<m_Frequency>"), std::string::npos);
            EXPECT_EQ(text.find("9:00"), std::string::npos) << text;
        }
        fs::remove_all(folder);
    }
    // Only the export that went ahead says so.
    EXPECT_EQ(notices.Texts(), std::vector<std::string>{"Exported the schedule (0 messages) and its sounds to " +
                                                        folder + "."});
}

} // namespace
