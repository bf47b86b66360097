#include "ui/RecordTimesDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "capture/RecordSound.h"
#include "capture/WriteSoundFile.h"
#include "core/AppPaths.h"
#include "core/ClockVoiceWords.h"
#include "core/FileNames.h"
#include "core/UserNotifier.h"
#include "platform/MessageIds.h"
#include "platform/PlaySound.h"
#include "ui/ClockVoiceLanguageDlg.h"
#include "ui/ColorStatic.h"
#include "ui/DialogUnits.h"
#include "ui/DynamicLED.h"
#include "ui/RecordingNotifyRelay.h"

namespace {

constexpr int kLastEntry = CRecordTimesDlg::kEntryCount - 1;

} // namespace

// ---- CSpinButtonCtrl ----

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent)
    : QWidget(parent)
    , m_down(new QToolButton(this))
    , m_up(new QToolButton(this))
{
    setFocusPolicy(Qt::StrongFocus);
    m_down->setArrowType(Qt::LeftArrow);
    m_up->setArrowType(Qt::RightArrow);
    for (QToolButton* arrow : {m_down, m_up}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        // Auto-repeat emits released and pressed at every step, with the
        // button still down; only the real press and release count.
        connect(arrow, &QToolButton::pressed, this, [this] {
            if (!m_held.isValid())
                m_held.start();
        });
        connect(arrow, &QToolButton::released, this, [this, arrow] {
            if (!arrow->isDown())
                m_held.invalidate();
        });
    }
    connect(m_down, &QToolButton::clicked, this, [this] { OnArrow(-1); });
    connect(m_up, &QToolButton::clicked, this, [this] { OnArrow(1); });
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
}

void CSpinButtonCtrl::SetPos(int pos)
{
    m_nPos = std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
}

// An arrow held down steps faster, as the platform's up-down control did.
void CSpinButtonCtrl::OnArrow(int direction)
{
    const qint64 held = m_held.isValid() ? m_held.elapsed() : 0;
    const int step = held >= 5000 ? 20 : held >= 2000 ? 5 : 1;
    emit DeltaPos(direction * step);
}

void CSpinButtonCtrl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        emit DeltaPos(-1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Up:
        emit DeltaPos(1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The stepper shows that it has the focus, so a user knows the arrow keys
// reach it.
void CSpinButtonCtrl::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    // Drawn whether the focus came by key or by mouse; some styles draw it
    // only after a key.
    option.state |= QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void CSpinButtonCtrl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void CSpinButtonCtrl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

QSize CSpinButtonCtrl::sizeHint() const
{
    const QSize arrow = m_down->sizeHint();
    return QSize(arrow.width() * 6, arrow.height() + 4);
}

void CSpinButtonCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Inside a 2-pixel edge where the focus frame is drawn.
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    const int half = inside.width() / 2;
    m_down->setGeometry(inside.left(), inside.top(), half, inside.height());
    m_up->setGeometry(inside.left() + half, inside.top(), inside.width() - half, inside.height());
}

// ---- CRecordTimesDlg ----

CRecordTimesDlg::CRecordTimesDlg(QWidget* parent, CRecordSound* recordThread, CWriteSoundFile* writeThread)
    : QDialog(parent)
    , m_pRecordThread(recordThread)
    , m_pWriteThread(writeThread)
    , m_strCustomFolder(GetAppPaths().customFolder)
{
    setWindowTitle(tr("Record Times"));
    SetControlId(this, kIdRecordTimesDlg);
    BuildControls();
    OnInitDialog();
}

CRecordTimesDlg::~CRecordTimesDlg()
{
    RecordingNotifyRelay().Detach(this);
}

std::string CRecordTimesDlg::GetEntryFileName(int index)
{
    if (index >= 0 && index <= 59)
        return MinuteTitle(index) + ".wav";
    if (index >= 60 && index <= 68)
        return HourNumberTitle(index - 59) + ".wav";
    if (index >= 69 && index <= kLastEntry)
        return HourTitle(index - 69) + ".wav";
    return {};
}

std::string CRecordTimesDlg::GetEntryLabel(int index)
{
    QString label;
    const int hour = index - 69;
    if (index == 0)
        label = QStringLiteral("0");
    else if (index >= 1 && index <= 9)
        label = tr("%1\n(0 prefix)").arg(index, 2, 10, QLatin1Char('0'));
    else if (index >= 10 && index <= 59)
        label = QString::asprintf("%02d", index);
    else if (index >= 60 && index <= 68)
        label = QString::asprintf("%01d", index - 59);
    else if (index == 69)
        label = tr("midnight\n(00:00)");
    else if (index >= 70 && index <= 80)
        label = tr("%1 o'clock\n(%1 a.m.)").arg(hour);
    else if (index == 81)
        label = tr("noon\n(12:00)");
    else if (index >= 82 && index <= kLastEntry)
        label = tr("%1 o'clock\n(%1 p.m.)").arg(hour - 12);
    else
        label = tr("Ooops !");
    return label.toStdString();
}

QWidget* CRecordTimesDlg::GetDlgItem(int id) const
{
    return FindControl(this, id);
}

void CRecordTimesDlg::BuildControls()
{
    // In tab order: the label, lamp, stepper, Play, Start Recording, the
    // sequential box and Done.
    m_label = new CColorStatic(this);
    m_label->setText(tr("Time/Number"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetControlId(m_label, kIdTimeLabel);
    m_led = new CDynamicLED(this);
    SetControlId(m_led, kIdLamp);
    m_spin = new CSpinButtonCtrl(this);
    SetControlId(m_spin, kIdTimeStepper);
    m_about = new QLabel(this);
    m_about->setObjectName(QStringLiteral("entryAbout"));
    m_about->setTextFormat(Qt::PlainText);
    m_about->setWordWrap(true);
    // Room for the longest explanation in every language, whatever width the
    // window is given.
    m_about->setMinimumSize(m_about->fontMetrics().averageCharWidth() * 48, m_about->fontMetrics().lineSpacing() * 5);
    auto* play = new QPushButton(tr("&Play"), this);
    SetControlId(play, kIdPlayRecording);
    m_startStop = new QPushButton(tr("&Start Recording"), this);
    SetControlId(m_startStop, kIdRecord);
    m_sequential = new QCheckBox(tr("Record sequentially"), this);
    SetControlId(m_sequential, kIdRecordSequentially);
    auto* doneButton = new QPushButton(tr("&Done"), this);
    SetControlId(doneButton, kIdDone);
    m_spin->setToolTip(tr("Step through the hour and number words (arrow keys)"));
    play->setToolTip(tr("Play your own recording of this word"));
    m_startStop->setToolTip(tr("Record this word from the microphone"));
    m_sequential->setToolTip(tr("After each recording, go on to the next word"));
    m_led->setToolTip(tr("Lit while recording"));
    for (QPushButton* button : {play, m_startStop, doneButton})
        button->setAutoDefault(false);
    doneButton->setDefault(true);

    // The label takes the room the dialog gains; the rows keep their height.
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(m_led);
    stepRow->addStretch(1);
    stepRow->addWidget(m_spin, 2);
    stepRow->addStretch(1);
    stepRow->addWidget(play);
    auto* recordRow = new QHBoxLayout;
    recordRow->addStretch(1);
    recordRow->addWidget(m_startStop);
    recordRow->addStretch(1);
    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(m_sequential);
    lastRow->addStretch(1);
    lastRow->addWidget(doneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_about);
    layout->addLayout(stepRow);
    layout->addLayout(recordRow);
    layout->addSpacing(8);
    layout->addLayout(lastRow);

    connect(m_spin, &CSpinButtonCtrl::DeltaPos, this, &CRecordTimesDlg::OnDeltaPos);
    connect(play, &QPushButton::clicked, this, &CRecordTimesDlg::OnPlay);
    connect(m_startStop, &QPushButton::clicked, this, &CRecordTimesDlg::OnStartStop);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::reject);

    // Speech: a whole clock voice in another language, beside the recording.
    auto* language = new QPushButton(tr("Clock voice in a &language..."), this);
    SetControlId(language, kClockVoiceLanguageId);
    language->setToolTip(tr("Make every hour and number word from a voice of another language"));
    language->setAutoDefault(false);
    // Between the sequential box and Done, as the last of the row.
    lastRow->insertWidget(2, language);
    connect(language, &QPushButton::clicked, this, &CRecordTimesDlg::OnClockVoiceLanguage);
}

void CRecordTimesDlg::OnClockVoiceLanguage()
{
    if (m_bRecording)
        return;
    CClockVoiceLanguageDlg dlg(this, m_strCustomFolder);
    if (dlg.HasLanguages())
        dlg.exec();
    ShowEntry();
}

void CRecordTimesDlg::ShowEntry()
{
    m_label->setText(QString::fromStdString(GetEntryLabel(m_nIndex)));
    m_about->setText(EntryAbout());
}

// What the entry's word is said for, and whether the user has a recording of
// it: "Records 05, said as the minutes after the hour ("10:05"). There is no
// own recording yet (ksnum05.wav): the stock voice says this word."
QString CRecordTimesDlg::EntryAbout() const
{
    const QString number = QString::asprintf("%02d", m_nIndex <= 59 ? m_nIndex : m_nIndex - 69);
    QString word;
    if (m_nIndex >= 10 && m_nIndex <= 23)
        word = tr("Records %1, said as the minutes after the hour (\"10:%1\") and as the hour before its minutes "
                  "(\"%1:05\").").arg(number);
    else if (m_nIndex <= 59)
        word = tr("Records %1, said as the minutes after the hour (\"10:%1\").").arg(number);
    else if (m_nIndex <= 68)
        word = tr("Records %1, said as the hour before its minutes, without the leading zero of the minutes "
                  "(\"%1:05\").").arg(m_nIndex - 59);
    else
        word = tr("Records the hour %1 said alone, on the full hour (\"%1:00\").").arg(number);
    const std::string file = GetEntryFileName(m_nIndex);
    const QString name = QString::fromStdString(file);
    return word + QLatin1Char(' ') +
           (FindFileNoCase(m_strCustomFolder, file).empty()
                ? tr("There is no own recording yet (%1): the stock voice says this word.").arg(name)
                : tr("Your own recording (%1) is used; Play plays it.").arg(name));
}

void CRecordTimesDlg::OnInitDialog()
{
    m_led->SetOnOffColors(QColor(255, 0, 0), QColor(100, 40, 40));
    m_led->SetBlink(0);
    m_led->SwitchOn(false);
    m_led->setFixedSize(12, 12);

    // The entry is shown large; the font is the label's own.
    QFont large = m_label->font();
    large.setPointSize(60);
    m_label->setFont(large);
    // Every entry's label must fit; which is widest depends on the language.
    const QFontMetrics metrics(large);
    QSize widest;
    for (int entry = 0; entry < kEntryCount; ++entry)
        widest = widest.expandedTo(
            metrics.boundingRect(QRect(), Qt::AlignHCenter, QString::fromStdString(GetEntryLabel(entry))).size());
    m_label->setMinimumSize(widest + QSize(16, 8));
    // The stepper answers the arrow keys from the start.
    m_spin->setFocus();

    ShowEntry();
    m_spin->SetRange(0, kLastEntry);
    m_spin->SetPos(m_nIndex);
    // Without both threads a recording could not start or never be heard of
    // again.
    m_startStop->setEnabled(m_pRecordThread && m_pWriteThread);
}

// A step past either end wraps to the other; a larger step (an arrow held
// down) stops at the end entry first, so that neither end is skipped.
void CRecordTimesDlg::OnDeltaPos(int delta)
{
    if (m_nIndex >= kLastEntry && delta > 0)
        m_nIndex = 0;
    else if (m_nIndex <= 0 && delta < 0)
        m_nIndex = kLastEntry;
    else
        m_nIndex = std::clamp(m_nIndex + delta, 0, kLastEntry);
    m_spin->SetPos(m_nIndex);
    ShowEntry();
}

// Plays the user's own recording of the entry only; the stock voice is not
// played, so that silence shows the entry has not been recorded yet.
void CRecordTimesDlg::OnPlay()
{
    if (m_bRecording)
        return;
    if (std::string error; !PlayFileInFolder(m_strCustomFolder, GetEntryFileName(m_nIndex), error))
        ShowMessage(error, NoticeIcon::Warning);
}

void CRecordTimesDlg::OnStartStop()
{
    if (!m_pRecordThread || !m_pWriteThread)
        return;
    if (!m_bRecording) {
        // The entry names are in lower case already.
        const std::string path = m_strCustomFolder + "/" + GetEntryFileName(m_nIndex);
        // Set before the start as well, so that a start that fails reaches
        // this dialog and does not leave it recording.
        SetNotifyWindow();
        if (!m_pRecordThread->PostThreadMessage(WM_RECORD_START, 0, std::make_unique<CTextRecord>(path)))
            return;
        m_led->SwitchOn(true);
        m_label->SetBkColor(QColor(255, 0, 0));
        m_startStop->setText(tr("&Stop Recording"));
        m_bRecording = true;
        return;
    }
    m_startStop->setText(tr("&Start Recording"));
    SetNotifyWindow();
    m_pRecordThread->PostThreadMessage(WM_RECORD_STOP);
    m_startStop->setEnabled(false);
}

void CRecordTimesDlg::SetNotifyWindow()
{
    RecordingNotifyRelay().Attach(
        this, [this] { OnRecordingFinished(); }, [this](const std::string& text) { OnRecordingFailed(text); });
    m_pWriteThread->SetNotifyWindow(&RecordingNotifyRelay());
}

void CRecordTimesDlg::ReturnToIdle()
{
    m_startStop->setText(tr("&Start Recording"));
    m_startStop->setEnabled(true);
    m_bRecording = false;
    m_label->SetBkColor(palette().color(QPalette::Button));
    m_led->SwitchOn(false);
}

void CRecordTimesDlg::OnRecordingFinished()
{
    if (!m_bRecording)
        return;
    ReturnToIdle();
    if (m_sequential->isChecked())
        OnDeltaPos(1);
    else
        ShowEntry(); // the entry has a recording of its own now
}

void CRecordTimesDlg::OnRecordingFailed(const std::string& text)
{
    if (m_bRecording)
        ReturnToIdle();
    ShowMessage(text, NoticeIcon::Warning);
}

// Done (or Escape) while recording also stops the recording: otherwise the
// capture would go on filling the file with no window left to stop it.
void CRecordTimesDlg::done(int result)
{
    if (m_bRecording && m_startStop->isEnabled())
        m_pRecordThread->PostThreadMessage(WM_RECORD_STOP);
    RecordingNotifyRelay().Detach(this);
    QDialog::done(result);
}
