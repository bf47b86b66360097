/*
 * Shows the help page in a window that belongs to its owner and is reused. Both ways of opening it
 * load the page in the active interface language, place it at the top or at a topic's anchor, and
 * end in Present, which brings the window to the front.
 */
#include "app/HelpWindow.h"

#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/Translations.h"
#include "res/Resources.h"
#include "ui/ScreenFit.h"

CHelpWindow& CHelpWindow::Instance(QWidget* owner)
{
    // The owner's direct children serve as the register, so no static pointer can outlive the
    // window.
    if (auto* existing = owner->findChild<CHelpWindow*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new CHelpWindow(owner);
}

CHelpWindow::CHelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setWindowTitle(tr("Kestrune Help"));
    setWindowIcon(ProgramIcon());
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void CHelpWindow::ShowContents()
{
    m_browser->setSource(HelpUrl(ActiveUiLanguage()));
    // Setting the same page again need not move the view, so the contents scroll back to the top
    // explicitly.
    m_browser->verticalScrollBar()->setValue(0);
    Present();
}

void CHelpWindow::ShowTopic(int context)
{
    const QString anchor = HelpAnchor(context);
    QUrl url = HelpUrl(ActiveUiLanguage());
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    m_browser->setSource(url);
    Present();
}

QString CHelpWindow::CurrentAnchor() const
{
    return m_browser->source().fragment();
}

void CHelpWindow::Present()
{
    FitOnScreen(this);
    show();
    raise();
    activateWindow();
}
