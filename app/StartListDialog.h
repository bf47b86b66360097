#pragma once
#include <QDialog>
#include <functional>
#include <string>

#include "startlist/Pronunciations.h"
#include "startlist/StartListFile.h"

class CRecordCollection;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// "Start list...": imports a start list into the data folder, shows its
// entries by start, picks the start place shown, plays one call-up, edits the
// pronunciation list and offers the list's first and last start (and its
// interval) to the schedule.
class CStartListDialog : public QDialog {
    Q_OBJECT
public:
    // `setSchedule` puts first start, last start and (when not empty) the
    // interval into the main window's fields.
    using ScheduleSetter = std::function<void(const std::string& first, const std::string& last,
                                              const std::string& interval)>;
    CStartListDialog(CRecordCollection& collection, ScheduleSetter setSchedule, QWidget* parent = nullptr);

    // Reads `path` into the data folder (asking first when it replaces a
    // list); false when nothing changed.
    bool ImportFile(const QString& path, const CStartListOptions& options);
    void RemoveList();
    void OfferSchedule();
    void SavePronunciations();
    void HearCallUp();

private:
    void LoadStored();
    void FillPlaces();
    void FillEntries();
    bool Ask(const QString& question);

    CRecordCollection& m_collection;
    ScheduleSetter m_setSchedule;
    CStoredStartList m_stored;
    CPronunciations m_pronunciations;
    QLabel* m_source = nullptr;
    QComboBox* m_place = nullptr;
    QTreeWidget* m_entries = nullptr;
    QPlainTextEdit* m_spoken = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_schedule = nullptr;
    QPushButton* m_hear = nullptr;
};
