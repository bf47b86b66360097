// Every window laid out at the desktop's scale, font and language (run once
// per scale, font and language by ctest: QT_SCALE_FACTOR,
// KESTRUNE_TEST_FONT_POINTS, KESTRUNE_TEST_LANGUAGE): no control
// overlaps a sibling, leaves its parent, sits on a frame's title or is
// smaller than its text needs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>
#include <map>
#include <set>

#include "app/AboutBox.h"
#include "app/DisplayDialog.h"
#include "app/HelpWindow.h"
#include "app/Translations.h"
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "ui/ClockVoiceLanguageDlg.h"
#include "ui/DialogUnits.h"
#include "ui/MaintenanceDlg.h"
#include "ui/ProgressWnd.h"
#include "ui/RecordTimesDlg.h"
#include "ui/SpeakTextDlg.h"

namespace {


std::string NameOf(const QWidget* widget)
{
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text().left(20);
    else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (auto* group = qobject_cast<const QGroupBox*>(widget))
        text = group->title();
    return QStringLiteral("%1 %2 '%3'").arg(widget->metaObject()->className(), widget->objectName(), text).toStdString();
}

// A frame or a plain panel holds controls; anything else is one control.
bool IsContainer(const QWidget* widget)
{
    return qobject_cast<const QGroupBox*>(widget) || widget->metaObject() == &QWidget::staticMetaObject ||
           widget->metaObject() == &QDialog::staticMetaObject || widget->isWindow();
}

// The area of a frame its title takes.
QRect TitleOf(const QGroupBox* group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

void ExpectLaidOut(const QWidget* container)
{
    std::vector<const QWidget*> children;
    for (const QObject* object : container->children()) {
        auto* child = qobject_cast<const QWidget*>(object);
        if (child && !child->isWindow() && child->isVisibleTo(container))
            children.push_back(child);
    }
    const auto* group = qobject_cast<const QGroupBox*>(container);
    const QRect title = group ? TitleOf(group) : QRect();
    for (size_t i = 0; i < children.size(); ++i) {
        const QWidget* child = children[i];
        EXPECT_TRUE(container->rect().contains(child->geometry()))
            << NameOf(child) << " leaves " << NameOf(container);
        if (group && !group->title().isEmpty())
            EXPECT_FALSE(child->geometry().intersects(title)) << NameOf(child) << " on the title of " << NameOf(group);
        for (size_t j = i + 1; j < children.size(); ++j)
            EXPECT_FALSE(child->geometry().intersects(children[j]->geometry()))
                << NameOf(child) << " overlaps " << NameOf(children[j]);
        if (IsContainer(child)) {
            ExpectLaidOut(child);
            continue;
        }
        const QSize needed = child->minimumSizeHint();
        if (qobject_cast<const QLabel*>(child) || qobject_cast<const QAbstractButton*>(child) ||
            qobject_cast<const QComboBox*>(child))
            EXPECT_TRUE(child->width() >= needed.width() && child->height() >= needed.height())
                << NameOf(child) << " is " << child->width() << "x" << child->height() << ", needs "
                << needed.width() << "x" << needed.height();
    }
}

// As it opens and, unless `atOpeningOnly`, made as small as it may be.
void ExpectWindowLaidOut(QWidget& window, bool atOpeningOnly = false)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    SCOPED_TRACE(NameOf(&window));
    ExpectLaidOut(&window);
    if (atOpeningOnly)
        return;
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    ExpectLaidOut(&window);
}

// With KESTRUNE_TEST_LANGUAGE, every window in that language's words.
class WindowGeometry : public MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        const QString language = qEnvironmentVariable("KESTRUNE_TEST_LANGUAGE");
        if (language.isEmpty())
            return;
        SetChosenUiLanguage(language);
        InstallTranslations();
        ASSERT_NE(CKestruneDlg::tr("Schedule"), QStringLiteral("Schedule")) << "no catalogue for " << language.toStdString();
    }
};

TEST_F(WindowGeometry, TheMainWindowWithAndWithoutMessages)
{
    ExpectWindowLaidOut(Window());
    Record("Intro", 1000);
    ASSERT_TRUE(m_collection.AddCustomOffset("Intro", false, "00:10.0"));
    ASSERT_TRUE(m_collection.AddTimeAfter("Intro", "1"));
    CTestDlg filled(m_collection);
    ExpectWindowLaidOut(filled);
}

// The Alt key reaches every menu entry: one marked letter each, none twice
// in a menu (nor among the menu bar's titles), in every language. The list
// of languages is a list of names, not commands.
TEST_F(WindowGeometry, EveryMenuEntryHasItsOwnAltKey)
{
    auto* bar = Window().findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<QWidget*> menus = {bar};
    for (QMenu* menu : bar->findChildren<QMenu*>())
        if (menu->objectName() != QStringLiteral("languageMenu"))
            menus.push_back(menu);
    for (QWidget* menu : menus) {
        std::set<QChar> keys;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString() << " has no Alt key";
            EXPECT_TRUE(keys.insert(text[at + 1].toLower()).second)
                << text.toStdString() << " shares its Alt key in " << menu->objectName().toStdString();
        }
    }
}

// A window's buttons have Alt keys of their own: none shared with another
// button or a menu title, in every language. A button whose text changes
// (Add/Update, Record/Stop Recording) is checked as it reads now; the
// standard buttons of a button box are Qt's own.
void ExpectOwnAltKeys(QWidget& window)
{
    std::map<QChar, QString> keys;
    auto take = [&keys](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString() << " has no Alt key";
        const auto [held, fresh] = keys.emplace(text[at + 1].toLower(), text);
        EXPECT_TRUE(fresh) << text.toStdString() << " shares its Alt key with " << held->second.toStdString();
    };
    if (auto* bar = window.findChild<QMenuBar*>())
        for (QAction* title : bar->actions())
            take(title->text());
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->window() == &window && !button->text().isEmpty() &&
            !qobject_cast<QDialogButtonBox*>(button->parentWidget()))
            take(button->text());
}

TEST_F(WindowGeometry, EveryButtonHasItsOwnAltKey)
{
    ExpectOwnAltKeys(Window());
    CRecordTimesDlg recordTimes(nullptr, nullptr, nullptr);
    ExpectOwnAltKeys(recordTimes);
    CMaintenanceDlg maintenance(nullptr, m_collection);
    ExpectOwnAltKeys(maintenance);
    CDisplayDialog display([] { return std::optional<CDisplaySchedule>(); });
    ExpectOwnAltKeys(display);
}

// At 1.5 the smallest main window still fits a 1366x768 screen.
TEST_F(WindowGeometry, TheMainWindowFitsACommonScreen)
{
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    if (scale > 1.5)
        GTEST_SKIP() << "a larger scale is for a larger screen";
    const QSize smallest = Window().minimumSizeHint() * scale;
    EXPECT_LE(smallest.width(), 1366);
    EXPECT_LE(smallest.height() + 40 * scale, 768) << "with a title bar";
}

// The help and the main window, even when left larger than the screen the
// program now starts on, open within its available area.
TEST_F(WindowGeometry, HelpAndTheMainWindowOpenWithinTheScreen)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    Window().ShowHelpContents();
    auto* help = Window().findChild<CHelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_LE(help->width(), area.width());
    EXPECT_LE(help->height(), area.height());
    help->close();

    Window().resize(area.size() * 2);
    Window().GetCommand(ID_FILE_EXIT)->trigger(); // leaves its size in the profile
    CTestDlg again(m_collection);
    // No larger than the area, unless its smallest size is.
    EXPECT_LE(again.height(), std::max(area.height(), again.minimumSizeHint().height()));
    EXPECT_LE(again.width(), std::max(area.width(), again.minimumSizeHint().width()));
}

TEST_F(WindowGeometry, TheDialogs)
{
    CRecordTimesDlg recordTimes(nullptr, nullptr, nullptr);
    ExpectWindowLaidOut(recordTimes);
    // Every entry's large label, both lines and their descenders, fits.
    auto* label = FindControlAs<QLabel>(&recordTimes, kIdTimeLabel);
    const QFontMetrics metrics(label->font());
    for (int entry = 0; entry < CRecordTimesDlg::kEntryCount; ++entry) {
        const QString text = QString::fromStdString(CRecordTimesDlg::GetEntryLabel(entry));
        const QRect needed = metrics.boundingRect(label->contentsRect(), int(label->alignment()), text);
        EXPECT_TRUE(label->contentsRect().contains(needed)) << text.toStdString();
    }
    CMaintenanceDlg maintenance(nullptr, m_collection);
    ExpectWindowLaidOut(maintenance);
    CAboutBox about;
    ExpectWindowLaidOut(about);
    CSpeakTextDlg speakText(nullptr, "Welcome");
    ExpectWindowLaidOut(speakText);
    CClockVoiceLanguageDlg language(nullptr, m_folders.Custom(""));
    ExpectWindowLaidOut(language);
    // Its wrapped texts are not yet counted in its smallest size.
    CDisplayDialog display([] { return std::optional<CDisplaySchedule>(); });
    ExpectWindowLaidOut(display, true);
    CProgressWnd progress(nullptr, QStringLiteral("Recording Creation"));
    progress.SetStatusText("Creating message sounds\nsecond line\nthird line\nfourth line");
    ExpectWindowLaidOut(progress);
}

} // namespace
