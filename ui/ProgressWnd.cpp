/*
 * Runs a progress display for work that occupies the window thread. The operation calls SetRange,
 * then SetPos or StepIt, with PumpMessages in between so that clicks, repaints and Escape are
 * handled. The button, Escape and closing the window all end in Cancel, which sets a flag and
 * hides the window but does not stop the work: the operation has to poll IsCancelled. The place on
 * screen is read from the settings in the constructor and written back on Cancel and on
 * destruction.
 */
#include "ui/ProgressWnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/DialogUnits.h"

namespace {

constexpr int kMargin = 10;

// While the window pumps events, Escape pressed anywhere in the program
// cancels instead of reaching its window.
class CEscapeFilter : public QObject {
public:
    explicit CEscapeFilter(CProgressWnd* wnd) : m_wnd(wnd) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false lets the event travel on to its own window; only the press of Escape is
        // taken, not its release.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        m_wnd->Cancel();
        return true;
    }

private:
    CProgressWnd* m_wnd;
};

// QSettings cannot be copied, so this must return the freshly built object directly, not a named
// local.
QSettings Profile()
{
    return QSettings(QStringLiteral("Orvane"), QStringLiteral("Kestrune"));
}

} // namespace

// A child widget passed as parent is replaced by its top-level window, so ownership and centring
// work on a whole window.
CProgressWnd::CProgressWnd(QWidget* parent, const QString& title, bool smooth)
    : QWidget(parent ? parent->window() : QApplication::activeWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_strTitle(title)
    , m_font(QFontDatabase::systemFont(QFontDatabase::GeneralFont))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::BusyCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setWindowTitle(m_strTitle);

    m_wndText = new QLabel(this);
    m_wndText->setTextFormat(Qt::PlainText);
    m_wndText->setWordWrap(false);
    m_wndText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_wndText->setFont(m_font);
    SetControlId(m_wndText, kIdProgressText);

    m_wndProgress = new QProgressBar(this);
    m_wndProgress->setTextVisible(false);
    m_wndProgress->setRange(m_nLower, m_nUpper);
    m_wndProgress->setValue(0);
    m_wndProgress->setProperty("smooth", smooth);
    SetControlId(m_wndProgress, kIdProgressBar);

    m_wndCancel = new QPushButton(m_strCancelText, this);
    m_wndCancel->setFont(m_font);
    m_wndCancel->setFocusPolicy(Qt::TabFocus);
    m_wndCancel->setAutoDefault(false);
    SetControlId(m_wndCancel, kIdProgressCancel);
    connect(m_wndCancel, &QPushButton::clicked, this, &CProgressWnd::Cancel);

    // The order matters: Layout needs the three widgets, RestorePosition needs the final size to
    // centre the window, and Show comes last so that it appears in place.
    Layout(m_nTextLines, 390);
    RestorePosition();
    Show();
}

CProgressWnd::~CProgressWnd()
{
    SavePosition();
}

// The text above, the bar and Cancel below; the window keeps the size the
// font needs, so no line of the text is cut.
void CProgressWnd::Layout(int lines, int width)
{
    const QFontMetrics metrics(m_font);
    // At least 390 pixels or 50 average characters wide: with 8-pixel characters that gives 400.
    m_wndText->setFixedSize(std::max(width, metrics.averageCharWidth() * 50), lines * metrics.height());
    auto* lower = new QHBoxLayout;
    lower->setSpacing(kMargin);
    lower->addWidget(m_wndProgress, 1);
    lower->addWidget(m_wndCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(m_wndText);
    layout->addLayout(lower);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Applies the layout at once, because RestorePosition reads the frame size before the window
    // is shown.
    layout->activate();
}

void CProgressWnd::RestorePosition()
{
    QSettings profile = Profile();
    // A missing entry reads as -1, which fails the range test below and leads to centring.
    int x = profile.value(QStringLiteral("Settings/X"), -1).toInt();
    int y = profile.value(QStringLiteral("Settings/Y"), -1).toInt();
    QScreen* screen = QGuiApplication::primaryScreen();
    QSize desk = screen ? screen->geometry().size() : QSize(0, 0);
    if (x >= 0 && x < desk.width() && y >= 0 && y < desk.height()) {
        move(x, y);
        return;
    }
    // Centres on the parent, or on the primary screen without one: a 400x120 frame on a 1920x1080
    // desk has centre (959, 539) and moves to (759, 479).
    QRect around = parentWidget() ? parentWidget()->frameGeometry() : QRect(QPoint(0, 0), desk);
    QRect frame = frameGeometry();
    move(around.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void CProgressWnd::SavePosition()
{
    QSettings profile = Profile();
    QPoint at = frameGeometry().topLeft();
    profile.setValue(QStringLiteral("Settings/X"), at.x());
    profile.setValue(QStringLiteral("Settings/Y"), at.y());
}

void CProgressWnd::SetRange(int lower, int upper, int step)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_nStep = step;
    // A bar cannot run backwards; the percentage still follows the stored range.
    m_wndProgress->setRange(std::min(lower, upper), std::max(lower, upper));
}

int CProgressWnd::SetPos(int pos)
{
    Show();
    // The caller gets the bar's former value, read before it is overwritten.
    int previous = m_wndProgress->value();
    m_nPos = pos;
    int percent = 0;
    // An empty range stays at 0 and avoids a division by zero. With range 0 to 3, position 2 gives
    // 66.67 + 0.5, cut to 67.
    if (m_nUpper > m_nLower)
        percent = static_cast<int>(static_cast<double>(pos - m_nLower) * 100.0 / (m_nUpper - m_nLower) + 0.5);
    // The title is rewritten only when the whole percentage changes, so many small steps cost
    // little.
    if (percent != m_nLastPercent) {
        m_nLastPercent = percent;
        setWindowTitle(QString::asprintf("%s [%d%%]", qUtf8Printable(m_strTitle), percent));
    }
    m_wndProgress->setValue(pos);
    return previous;
}

int CProgressWnd::StepIt()
{
    return SetPos(m_nPos + m_nStep);
}

void CProgressWnd::SetStatusText(const std::string& text)
{
    m_wndText->setText(QString::fromStdString(text.substr(0, 511)));
}

QString CProgressWnd::GetStatusText() const
{
    return m_wndText->text();
}

void CProgressWnd::SetTitle(const std::string& title)
{
    // Only stored here; SetPos puts it in the title bar at the next change of percentage.
    m_strTitle = QString::fromStdString(title);
}

void CProgressWnd::PumpMessages(bool cancelOnEscape)
{
    // After a cancel no more events are handled here, and the flag is not cleared again.
    if (m_bCancelled)
        return;
    CEscapeFilter filter(this);
    if (cancelOnEscape)
        qApp->installEventFilter(&filter);
    // Cancel may run inside this call, so the operation should check IsCancelled after it returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (cancelOnEscape)
        qApp->removeEventFilter(&filter);
}

void CProgressWnd::Show()
{
    if (!isVisible())
        show();
}

void CProgressWnd::Hide()
{
    hide();
}

void CProgressWnd::Cancel()
{
    // Saved while the window is still on screen, before Hide.
    SavePosition();
    m_bCancelled = true;
    Hide();
    if (QWidget* owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}

void CProgressWnd::closeEvent(QCloseEvent* event)
{
    // Closing the window from the desktop is a Cancel; the operation owns it.
    event->ignore();
    Cancel();
}
