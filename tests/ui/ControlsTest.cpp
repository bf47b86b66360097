/*
 * Exercises small widgets and helpers of the interface without a user. Painting is checked by
 * grabbing a widget into an image and comparing pixels, which needs no window on screen; the focus
 * test does show a dialog, since focus needs an active window. The combo box, unit and rounding
 * helpers are checked by their return values and the state they leave behind. The message box test
 * blocks in a modal call, so a timer set beforehand reads and closes the box from inside it.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/ColorStatic.h"
#include "ui/ComboBoxText.h"
#include "ui/DialogUnits.h"
#include "ui/DynamicLED.h"
#include "ui/FocusStyle.h"
#include "ui/MessageBoxNotifier.h"

namespace {

// Renders the widget through grab(), so a colour change is seen without waiting for a paint event.
// For the 12 by 12 lamp this reads pixel (6, 6), well inside the rim.
QColor CentreOf(QWidget& widget)
{
    return widget.grab().toImage().pixelColor(widget.width() / 2, widget.height() / 2);
}

// The desktop style draws the default button's frame and the keyboard focus
// alike: with the program's style a focused default button looks otherwise
// than the same button while the focus is in a field.
TEST(FocusStyle, AFocusedDefaultButtonShowsItsFocus)
{
    InstallFocusStyle();
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    auto* add = new QPushButton(QStringLiteral("&Add"), &dialog);
    add->setDefault(true);
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(field);
    layout->addWidget(add);
    dialog.show();
    dialog.activateWindow();
    // Qt gives keyboard focus only within the active window; going on without it would make both
    // grabs show an unfocused button.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    QApplication::processEvents();
    // The reference picture: the button is the default one already, but the focus is in the field.
    // Only the focus differs in the second grab.
    const QImage elsewhere = add->grab().toImage();
    add->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(add->hasFocus());
    EXPECT_NE(add->grab().toImage(), elsewhere);
}

TEST(DynamicLED, SwitchingPaintsTheOnAndOffColoursAtOnce)
{
    CDynamicLED lamp;
    lamp.resize(12, 12);
    lamp.SetOnOffColors(QColor(255, 0, 0), QColor(100, 40, 40));
    lamp.SwitchOn(true);
    EXPECT_TRUE(lamp.IsOn());
    EXPECT_EQ(CentreOf(lamp), QColor(255, 0, 0));
    lamp.SwitchOn(false);
    EXPECT_EQ(CentreOf(lamp), QColor(100, 40, 40));
}

TEST(DynamicLED, BlinkTogglesAndZeroStopsIt)
{
    CDynamicLED lamp;
    lamp.SetBlink(5);
    QTest::qWait(60);
    lamp.SetBlink(0);
    // The lamp may have stopped on or off, so the state after stopping is the reference, not a
    // fixed value. A blink still running would probably flip it during the wait that follows.
    const bool state = lamp.IsOn();
    QTest::qWait(30);
    EXPECT_EQ(lamp.IsOn(), state);
}

TEST(ColorStatic, PaintsItsBackgroundColour)
{
    CColorStatic label;
    label.resize(40, 20);
    // The text is black until a colour is set.
    EXPECT_EQ(label.GetTextColor(), QColor(0, 0, 0));
    label.SetBkColor(QColor(0, 0, 255));
    label.SetTextColor(QColor(255, 255, 0));
    // Pixel (2, 2) lies near the corner, away from any text, so it shows the background alone.
    EXPECT_EQ(label.grab().toImage().pixelColor(2, 2), QColor(0, 0, 255));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 255, 0));
}

TEST(MulDiv, RoundsHalvesAwayFromZero)
{
    // 102 * 1500 / 6000 is 25.5 and gives 26, its negative gives -26, while 7 * 3 / 4 = 5.25 goes
    // down to 5. A divisor of 0 gives -1. In the last case the product, 4000000000, is beyond a
    // 32-bit int though the result fits, so the product must be formed in a wider type.
    struct Case {
        int a, b, c, expected;
    } cases[] = {{102, 3000, 6000, 51}, {102, 1500, 6000, 26}, {102, -1500, 6000, -26}, {5, 1, 2, 3},
                 {5, 1, -2, -3},        {7, 3, 4, 5},          {1, 1, 0, -1},           {2000000000, 2, 4, 1000000000}};
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(DialogUnits, FollowTheFontsAverageWidthAndHeight)
{
    CDialogUnits units(MakeDialogFont());
    EXPECT_GT(units.BaseX(), 0);
    // Four horizontal units make one average character width and eight vertical units one
    // character height. The rectangle below thus starts at two widths and two heights and is one
    // of each in size.
    EXPECT_EQ(units.X(4), units.BaseX());
    EXPECT_EQ(units.Y(8), units.BaseY());
    EXPECT_EQ(units.ToPixels(8, 16, 4, 8), QRect(2 * units.BaseX(), 2 * units.BaseY(), units.BaseX(), units.BaseY()));
}

TEST(ComboBoxText, SortedBoxesKeepOrderAndMatchWithoutCase)
{
    QComboBox box;
    // AddString looks at this dynamic property; without sorting, "beta" would stay at index 0.
    box.setProperty("sorted", true);
    AddString(&box, "beta");
    AddString(&box, "Alpha");
    AddString(&box, "gamma");
    EXPECT_EQ(box.itemText(0), "Alpha");
    EXPECT_EQ(box.itemText(2), "gamma");
    EXPECT_EQ(box.currentIndex(), -1); // adding selects nothing
    EXPECT_EQ(FindStringExact(&box, "ALPHA"), 0);
    // The whole text must match here, whereas SelectString below accepts a beginning: "GA" finds
    // "gamma".
    EXPECT_EQ(FindStringExact(&box, "alp"), -1);
    EXPECT_EQ(SelectString(&box, "GA"), 2);
    EXPECT_EQ(GetText(&box), "gamma");
    // A miss on a box that isn't editable keeps the earlier selection, so callers must look at the
    // result.
    EXPECT_EQ(SelectString(&box, "zeta"), -1);
    EXPECT_EQ(GetText(&box), "gamma");

    QComboBox editable;
    editable.setEditable(true);
    editable.setEditText("typed");
    AddString(&editable, "entry");
    EXPECT_EQ(GetText(&editable), "typed");
    // In an editable box a text that matches no entry goes into the edit field instead.
    SelectString(&editable, "new name");
    EXPECT_EQ(GetText(&editable), "new name");
    // An empty text picks no entry, where the first would match any prefix.
    EXPECT_EQ(SelectString(&editable, ""), -1);
    EXPECT_EQ(GetText(&editable), "");
    EXPECT_EQ(SelectString(&box, ""), -1);
    EXPECT_EQ(box.currentIndex(), -1);
}

TEST(MessageBoxNotifier, ShowsTheIconAndTitleOfEachKind)
{
    // An empty title stands for the default caption; a given one is shown as it is.
    struct Case {
        NoticeIcon icon;
        const char* title;
        QMessageBox::Icon boxIcon;
        const char* boxTitle;
    } cases[] = {{NoticeIcon::Warning, "", QMessageBox::Warning, "Kestrune"},
                 {NoticeIcon::Information, "", QMessageBox::Information, "Kestrune"},
                 {NoticeIcon::Error, "Error", QMessageBox::Critical, "Error"},
                 {NoticeIcon::Warning, "Import Error", QMessageBox::Warning, "Import Error"}};
    CMessageBoxNotifier notifier;
    for (const Case& c : cases) {
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QString shownTitle, shownText;
        // Queued before Show, which runs a modal loop and returns only when the box closes. The
        // timer fires inside that loop, copies what the box shows and accepts it; the captured
        // locals are still alive then.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownIcon = box->icon();
            shownTitle = box->windowTitle();
            shownText = box->text();
            box->accept();
        });
        notifier.Show("Volume <b>modified</b>", c.icon, c.title);
        EXPECT_EQ(shownIcon, c.boxIcon);
        EXPECT_EQ(shownTitle, c.boxTitle);
        EXPECT_EQ(shownText, "Volume <b>modified</b>");
    }
}

} // namespace
