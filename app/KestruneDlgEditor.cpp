// The message editor's choice boxes: what can be scheduled, followed or
// recorded.
#include <QComboBox>
#include <algorithm>
#include <filesystem>
#include <vector>


#include "app/KestruneDlg.h"
#include "core/AppPaths.h"
#include "core/ClockVoiceWords.h"
#include "core/FileNames.h"
#include "model/CallUpRecording.h"
#include "model/RecordCollection.h"
#include "model/Recording.h"
#include "ui/ComboBoxText.h"

namespace {

// Recording names in the custom folder (file names less ".wav"), in name
// order so that the box does not change with the file system's listing.
std::vector<std::string> ListRecordings(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::filesystem::path& file : ListWaveFiles(folder)) {
        const std::string name = file.filename().string();
        const std::string title = name.substr(0, name.size() - 4);
        if (!IsClockVoiceName(title))
            names.push_back(title);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string SelectedText(const QComboBox* box)
{
    return box->currentIndex() >= 0 ? box->currentText().toStdString() : std::string();
}

void Reselect(QComboBox* box, const std::string& text)
{
    if (text.empty())
        return;
    const int index = FindStringExact(box, text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

void CKestruneDlg::FillCombos()
{
    const std::string message = SelectedText(m_messageChoice);
    const std::string after = SelectedText(m_afterChoice);
    const std::string recording = SelectedText(m_recordingName);
    m_messageChoice->clear();
    m_afterChoice->clear();
    m_recordingName->clear();

    // Filled at once, not entry by entry: thousands of recordings open in
    // moments. The first recording no message uses yet is offered.
    std::vector<std::string> choices = {"<Next Minute>", "<Next Minute + 1>", "<Next Minute + 2>",
                                        "<Next Minute + 3>"};
    const std::vector<std::string> recordings = ListRecordings(GetAppPaths().customFolder);
    std::string offered;
    for (const std::string& name : recordings) {
        if (!m_collection.Exists(name)) {
            choices.push_back(name);
            if (offered.empty())
                offered = name;
        }
    }
    AddStrings(m_messageChoice, choices);
    if (!offered.empty())
        m_messageChoice->setCurrentIndex(FindStringExact(m_messageChoice, offered));
    AddStrings(m_recordingName, recordings, false);

    AddStrings(m_afterChoice, m_collection.GetFollowableNames());

    if (m_bModify) {
        if (CRecording* changed = m_collection.Find(m_strModifyName)) {
            if (changed->IsAfterMsg())
                AddString(m_afterChoice, changed->GetFollowMsgName());
            if (!changed->IsTimeMessage() && !dynamic_cast<const CCallUpRecording*>(changed))
                AddString(m_messageChoice, changed->GetName());
        }
    }

    Reselect(m_messageChoice, message);
    Reselect(m_afterChoice, after);
    Reselect(m_recordingName, recording);
}
