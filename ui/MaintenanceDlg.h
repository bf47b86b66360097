#pragma once
#include <QDialog>
#include <QIcon>
#include <QList>
#include <filesystem>
#include <string>

class CRecordCollection;
class QButtonGroup;
class QTreeWidget;

// The Recording Maintenance dialog (137): lists the recordings of the custom
// folder that no message uses, or the clock-voice recordings the user made,
// with each one's length, size and whole path; plays the chosen one and
// deletes the selected files. It never changes the configuration.
class CMaintenanceDlg : public QDialog {
    Q_OBJECT
public:
    enum { kMessages = 0, kCustomised = 1 };
    enum Column { kName, kLength, kSize, kFile };

    CMaintenanceDlg(QWidget* parent, const CRecordCollection& collection);

    // The control with the number of its template.
    QWidget* GetDlgItem(int id) const;

    void FillWithUnused();
    void FillWithCustomised();
    void OnDelete();
    void OnPlay();

    QList<QIcon> m_imageList;
    int m_nType = -1;

protected:
    // Asks before the files of these rows go, No the default; virtual so
    // that tests answer it without a modal loop.
    virtual bool AskDelete(const QStringList& names);
    // Plays a WAV file and returns when it has ended; throws its failure text.
    virtual void PlayFile(const std::string& path);

private:
    void BuildControls();
    void OnInitDialog();
    void AppendRow(const QString& name, const std::filesystem::path& file);
    void Filled();
    void UpdateButtons();

    const CRecordCollection& m_collection;
    QTreeWidget* m_list = nullptr;
    QButtonGroup* m_type = nullptr;
    std::string m_strCustomFolder;
};
