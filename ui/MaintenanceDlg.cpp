#include "ui/MaintenanceDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/AppPaths.h"
#include "core/ClockVoiceWords.h"
#include "core/FileNames.h"
#include "model/RecordCollection.h"
#include "ui/Question.h"
#include "model/Recording.h"
#include "res/Resources.h"
#include "ui/DialogUnits.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPathRole = Qt::UserRole; // the file's path, byte for byte

// The recordings of a folder ("*.wav", whatever the case of the ending), in
// name order; none when the folder is missing.
std::vector<fs::path> ListRecordings(const std::string& folder)
{
    std::vector<fs::path> files = ListWaveFiles(folder);
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return QString::fromStdString(a.filename().string())
                   .compare(QString::fromStdString(b.filename().string()), Qt::CaseInsensitive)
            < 0;
    });
    return files;
}

// The file name without its ".wav".
QString TitleOf(const fs::path& file)
{
    const QString name = QString::fromStdString(file.filename().string());
    return name.left(name.size() - 4);
}

// A message finds its recording whatever the case of the file's name, so a
// recording is in use when a message has its title in any case.
bool IsInUse(const CRecordCollection& collection, const QString& title)
{
    for (int i = 0; i < collection.GetCount(); ++i) {
        if (title.compare(QString::fromStdString(collection.GetAt(i)->GetName()), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

CMaintenanceDlg::CMaintenanceDlg(QWidget* parent, const CRecordCollection& collection)
    : QDialog(parent)
    , m_collection(collection)
    , m_strCustomFolder(GetAppPaths().customFolder)
{
    setWindowTitle(tr("Recording Maintenance"));
    SetControlId(this, kIdMaintenanceDlg);
    BuildControls();
    OnInitDialog();
}

QWidget* CMaintenanceDlg::GetDlgItem(int id) const
{
    return FindControl(this, id);
}

void CMaintenanceDlg::BuildControls()
{
    m_list = new QTreeWidget(this);
    SetControlId(m_list, kIdMaintenanceList);
    auto* group = new QGroupBox(tr("Recording Type"), this);
    auto* messages = new QRadioButton(tr("Messages"), group);
    SetControlId(messages, kIdMaintenanceMessages);
    auto* customised = new QRadioButton(tr("Customised Times and Numbers"), group);
    SetControlId(customised, kIdMaintenanceCustomised);
    auto* remove = new QPushButton(tr("Delete"), this);
    remove->setAutoDefault(false);
    SetControlId(remove, kIdMaintenanceDelete);
    auto* doneButton = new QPushButton(tr("Done"), this);
    doneButton->setDefault(true);
    SetControlId(doneButton, kIdDone);

    messages->setToolTip(tr("List the recordings no message uses"));
    customised->setToolTip(tr("List your own recordings of the hour and number words"));
    remove->setToolTip(tr("Delete the selected recordings' files"));
    auto* types = new QVBoxLayout(group);
    types->addWidget(messages);
    types->addWidget(customised);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(remove);
    buttons->addStretch(1);
    buttons->addWidget(doneButton);
    auto* lower = new QHBoxLayout;
    lower->addWidget(group);
    lower->addStretch(1);
    lower->addLayout(buttons);
    // The list takes the room the dialog gains.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(lower);
    QWidget::setTabOrder(m_list, messages);
    QWidget::setTabOrder(messages, customised);
    QWidget::setTabOrder(customised, remove);
    QWidget::setTabOrder(remove, doneButton);

    m_type = new QButtonGroup(this);
    m_type->addButton(messages, kMessages);
    m_type->addButton(customised, kCustomised);
    connect(messages, &QRadioButton::clicked, this, &CMaintenanceDlg::FillWithUnused);
    connect(customised, &QRadioButton::clicked, this, &CMaintenanceDlg::FillWithCustomised);
    connect(remove, &QPushButton::clicked, this, &CMaintenanceDlg::OnDelete);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::reject);
}

void CMaintenanceDlg::OnInitDialog()
{
    // Image 0 is icon 130, image 1 icon 133, as in the message list.
    const QList<QIcon> icons = MessageIcons();
    m_imageList = {icons.value(0), icons.value(2)};
    m_list->setIconSize(QSize(16, 16));

    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Name"), tr("File")});
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->header()->setStretchLastSection(false);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_nType = kMessages;
    FillWithUnused();
    if (m_list->topLevelItemCount() == 0) {
        FillWithCustomised();
        if (m_list->topLevelItemCount() > 0)
            m_nType = kCustomised;
    }
    m_type->button(m_nType)->setChecked(true);
}

void CMaintenanceDlg::AppendRow(const QString& name, const fs::path& file)
{
    auto* item = new QTreeWidgetItem({name, QString::fromStdString(file.string())});
    item->setData(1, kPathRole, QByteArray::fromStdString(file.string()));
    item->setIcon(0, m_imageList.value(1));
    m_list->addTopLevelItem(item);
}

void CMaintenanceDlg::FillWithUnused()
{
    m_list->clear();
    for (const fs::path& file : ListRecordings(m_strCustomFolder)) {
        const QString title = TitleOf(file);
        if (IsClockVoiceName(title.toStdString()) || IsInUse(m_collection, title))
            continue;
        AppendRow(title, file);
    }
}

void CMaintenanceDlg::FillWithCustomised()
{
    m_list->clear();
    for (const fs::path& file : ListRecordings(m_strCustomFolder)) {
        QString title = TitleOf(file);
        if (!IsClockVoiceName(title.toStdString()))
            continue;
        title.replace(QStringLiteral("kshour"), tr("hour: "), Qt::CaseInsensitive);
        title.replace(QStringLiteral("ksnum"), tr("number: "), Qt::CaseInsensitive);
        AppendRow(title, file);
    }
}

bool CMaintenanceDlg::AskDelete(const QStringList& names)
{
    return AskBeforeProceeding(this, windowTitle(),
                               tr("Delete the recordings %1? Their files are removed for good.")
                                   .arg(names.join(QStringLiteral(", "))),
                               tr("&Delete"), tr("&Keep Them"));
}

// Every selected row, once, when the user says so: its file goes and so does
// the row; a file that cannot be deleted keeps its row.
void CMaintenanceDlg::OnDelete()
{
    QStringList names;
    for (QTreeWidgetItem* item : m_list->selectedItems())
        names << item->text(0);
    if (names.isEmpty() || !AskDelete(names))
        return;
    for (int row = m_list->topLevelItemCount() - 1; row >= 0; --row) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        if (!item->isSelected())
            continue;
        std::error_code error;
        if (fs::remove(fs::path(item->data(1, kPathRole).toByteArray().toStdString()), error))
            delete item;
    }
}
