// The voice panel's "Speak text...": the saved recording is offered at once,
// as after a microphone recording.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "tests/mainwindow/MainWindowTestSupport.h"
#include "ui/SpeakTextDlg.h"

namespace {

using SpeakText = MainWindowTest;

// Answers the Speak Text dialog as soon as it shows, through its controls.
class CDialogAnswer {
public:
    // The timer gets its turn in the event loop of the open dialog, which holds up the click on
    // the button, so an instance must exist before Click(kIdSpeakText).
    explicit CDialogAnswer(std::function<void(CSpeakTextDlg&)> answer)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, answer] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<CSpeakTextDlg*>(window);
                if (dialog && dialog->isVisible() && !answered) {
                    // Set before the callback runs: Save can raise a question with an event loop
                    // of its own, in which this timer fires again and would otherwise answer the
                    // same dialog twice.
                    answered = true;
                    answer(*dialog);
                    // A dialog the callback leaves open is rejected, so the click under test
                    // returns instead of waiting for ever. CancelMakesNothing relies on this as
                    // its Cancel.
                    if (dialog->isVisible())
                        dialog->reject();
                }
            }
        });
        m_poll.start(10);
    }
    bool answered = false;

private:
    QTimer m_poll;
};

void Type(CSpeakTextDlg& dialog, const char* field, const char* text)
{
    dialog.findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
}

TEST_F(SpeakText, TheSavedRecordingIsOfferedAtOnce)
{
    Window();
    Item<QComboBox>(1001)->setEditText("Go");
    CDialogAnswer answer([](CSpeakTextDlg& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("name")->text(), "Go") << "the name typed in the panel";
        Type(dialog, "text", "Go!");
        dialog.findChild<QPushButton*>("save")->click();
    });
    Click(kIdSpeakText);
    ASSERT_TRUE(answer.answered);
    EXPECT_TRUE(std::filesystem::exists(m_folders.Custom("go.wav")));
    // File and offers are in lower case, although the name was typed as "Go".
    EXPECT_TRUE(Offers(1001, "go"));
    EXPECT_TRUE(Offers(1004, "go")) << "the message choice offers it too";
    EXPECT_EQ(GetText(Item<QComboBox>(1001)), "go");
    EXPECT_EQ(m_notices.Texts(), std::vector<std::string>());
}

// Enter on a pre-filled name must not overwrite a microphone recording:
// Save asks, keeping it by default; only Replace speaks over it.
TEST_F(SpeakText, SavingOverARecordingAsksFirst)
{
    Record("Go", 300);
    const auto microphone = ReadBytes(m_folders.Custom("Go.wav"));
    Window();
    Choose(1001, "Go");
    // No has to come first: it leaves the microphone recording in place, so the Yes round still
    // finds something to replace.
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer);
        NextQuestion question(answer);
        bool stayedOpen = false;
        CDialogAnswer fill([&](CSpeakTextDlg& dialog) {
            Type(dialog, "text", "thirty seconds");
            dialog.findChild<QPushButton*>("save")->click();
            // Read straight after the click, because CDialogAnswer rejects a dialog that is still
            // open as soon as this callback returns.
            stayedOpen = dialog.isVisible();
        });
        Click(kIdSpeakText);
        ASSERT_TRUE(question.asked);
        EXPECT_EQ(question.text, "A recording named \"Go\" exists already. Replace it with the spoken text?");
        EXPECT_EQ(question.defaultButton, QMessageBox::No);
        EXPECT_EQ(stayedOpen, answer == QMessageBox::No);
        // Two booleans are compared: the file keeps the microphone's bytes exactly when the answer
        // was No.
        EXPECT_EQ(ReadBytes(m_folders.Custom("Go.wav")) == microphone, answer == QMessageBox::No);
    }
}

TEST_F(SpeakText, CancelMakesNothing)
{
    Window();
    CDialogAnswer answer([](CSpeakTextDlg& dialog) { Type(dialog, "text", "Go!"); });
    Click(kIdSpeakText);
    ASSERT_TRUE(answer.answered);
    EXPECT_TRUE(std::filesystem::is_empty(GetAppPaths().customFolder));
    EXPECT_FALSE(Offers(1001, "go"));
}

} // namespace
