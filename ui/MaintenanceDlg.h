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
// and deletes the selected files. It never changes the configuration.
class CMaintenanceDlg : public QDialog {
    Q_OBJECT
public:
    enum { kMessages = 0, kCustomised = 1 };

    CMaintenanceDlg(QWidget* parent, const CRecordCollection& collection);

    // The control with the number of its template.
    QWidget* GetDlgItem(int id) const;

    void FillWithUnused();
    void FillWithCustomised();
    void OnDelete();

    QList<QIcon> m_imageList;
    int m_nType = -1;

protected:
    // Asks before the files of these rows go, No the default; virtual so
    // that tests answer it without a modal loop.
    virtual bool AskDelete(const QStringList& names);

private:
    void BuildControls();
    void OnInitDialog();
    void AppendRow(const QString& name, const std::filesystem::path& file);

    const CRecordCollection& m_collection;
    QTreeWidget* m_list = nullptr;
    QButtonGroup* m_type = nullptr;
    std::string m_strCustomFolder;
};
