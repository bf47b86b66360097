/*
 * Checks the list control's drawing and its row bookkeeping. Cells and timing bars are painted
 * straight into an image filled with a marker colour, so the list is never shown and each pixel
 * can be compared with the list's own colours. The bar tests compare the layout function's pixel
 * columns with hand-worked numbers, then look at the painted result at the same columns. The
 * remaining tests go through insertion, item data, selection and the answers for rows that don't
 * exist.
 */
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "ui/ListCtrlEx.h"

namespace {

// A cell whose bar is 102 pixels wide inside its frame: 2 pixels of margin
// and 1 of frame on either side.
const QRect kCell(10, 5, 108, 18);
// Marks pixels nobody painted. It must differ from the colours the list draws with, or paint
// outside the cell would go unseen.
const QColor kOutside(1, 2, 3);

// The image is larger than the cell on all sides, which leaves room to notice spilling. No icon is
// passed, so the text is the only content.
QImage PaintCell(const CListCtrlEx& list, const QString& text, bool selected)
{
    QImage image(140, 40, QImage::Format_RGB32);
    image.fill(kOutside);
    QPainter painter(&image);
    list.PaintCell(&painter, kCell, text, selected, QIcon());
    return image;
}

QImage PaintBar(const CListCtrlEx& list, const CTimingBar& timing, bool selected)
{
    QImage image(140, 40, QImage::Format_RGB32);
    image.fill(kOutside);
    QPainter painter(&image);
    list.PaintTimingBar(&painter, kCell, timing, selected);
    return image;
}

// Interval, length, start and the after mark, in this order: a start at 30 of 60 is half the
// interval, a length of 15 a quarter.
const CTimingBar kHalfAndQuarter{60, 15, 30, false};

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Looks for an exact match, so blended edge pixels of smoothed text don't count; one pixel in the
// pure colour is enough.
bool HasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST(TimingBar, HalfIntervalStartAndQuarterLengthLandOnTheRoundedPixels)
{
    CTimingBarLayout bar = LayoutTimingBar(kHalfAndQuarter, kCell);
    ASSERT_EQ(bar.right - bar.left, 102);
    // 102 * 30 / 60 = 51 for the start.
    EXPECT_EQ(bar.x1, bar.left + 51);
    EXPECT_EQ(bar.x2, bar.left + 77); // 25.5 pixels round up to 26
    EXPECT_FALSE(bar.after);
}

TEST(TimingBar, PaintsTheMessagePartInTheBarColourAndTheRestInTheBackground)
{
    CListCtrlEx list;
    QImage image = PaintBar(list, kHalfAndQuarter, false);
    // The first column of the bar's inside: 10 + 2 of margin + 1 of frame = 13.
    const int left = kCell.left() + 3;
    const int y = kCell.center().y();
    // x1 belongs to the message part and x2 is one past it, so columns 51 to 76 have the bar's
    // colour and both neighbours the background.
    EXPECT_EQ(At(image, left + 50, y), list.m_crBarBack);
    EXPECT_EQ(At(image, left + 51, y), list.m_crBar);
    EXPECT_EQ(At(image, left + 76, y), list.m_crBar);
    EXPECT_EQ(At(image, left + 77, y), list.m_crBarBack);
    EXPECT_EQ(At(image, left - 1, y), list.m_crText); // the frame
}

TEST(TimingBar, SelectedRowPaintsTheEmptyPartsInTheWindowColour)
{
    CListCtrlEx list;
    QImage image = PaintBar(list, kHalfAndQuarter, true);
    const int left = kCell.left() + 3;
    const int y = kCell.center().y();
    EXPECT_EQ(At(image, left + 10, y), list.m_crBack);
    EXPECT_EQ(At(image, left + 60, y), list.m_crBar);
    // The corner lies in the margin outside the frame, which shows the row's highlight while the
    // bar's empty parts don't.
    EXPECT_EQ(At(image, kCell.left(), kCell.top()), list.m_crHighlight);
}

TEST(TimingBar, AfterMarkRisesAboveTheBarButStaysInTheCell)
{
    CTimingBarLayout bar = LayoutTimingBar({60, 5, 14, true}, kCell);
    EXPECT_TRUE(bar.after);
    // The mark starts in the cell's top row, above the bar's frame, and may not go higher.
    EXPECT_EQ(bar.markTop, kCell.top());
    CListCtrlEx list;
    QImage image = PaintBar(list, {60, 5, 14, true}, false);
    EXPECT_EQ(At(image, bar.x1, kCell.top()), list.m_crText);
}

// One unusual timing and the columns expected for it, counted from the bar's left end, with -1 for
// the right end so that the table needn't repeat the width.
struct OddBar {
    const char* what;
    CTimingBar timing;
    int x1FromLeft; // -1: the right end
    int x2FromLeft;
};

// GoogleTest finds this by argument lookup and prints the case's name rather than the bytes of the
// struct.
void PrintTo(const OddBar& odd, std::ostream* out) { *out << odd.what; }

class TimingBarLimits : public ::testing::TestWithParam<OddBar> {};

// Checks the computed columns first, then paints the same timing and demands that each pixel
// outside the cell keeps the marker colour.
TEST_P(TimingBarLimits, NeverDividesByZeroNorLeavesTheCell)
{
    const OddBar& odd = GetParam();
    CTimingBarLayout bar = LayoutTimingBar(odd.timing, kCell);
    auto expected = [&bar](int fromLeft) { return fromLeft < 0 ? bar.right : bar.left + fromLeft; };
    EXPECT_EQ(bar.x1, expected(odd.x1FromLeft)) << odd.what;
    EXPECT_EQ(bar.x2, expected(odd.x2FromLeft)) << odd.what;

    CListCtrlEx list;
    QImage image = PaintBar(list, odd.timing, false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!kCell.contains(x, y)) {
                // ASSERT stops at the first stray pixel; a spill would otherwise report hundreds
                // of failures.
                ASSERT_EQ(image.pixelColor(x, y), kOutside) << odd.what << " at " << x << "," << y;
            }
}

// Columns are held within 0 to 102. Start 30 with length 50 gives 51 + 85 = 136, cut to the right
// end; start 90 would be 153 and lands there too. A start of -10 is moved to 0 while the length of
// 5 stays whole, 8.5 rounded to 9. Without a positive interval the bar is empty at the left end,
// as it is for the infinite values.
INSTANTIATE_TEST_SUITE_P(
    Odd, TimingBarLimits,
    ::testing::Values(OddBar{"interval of 0 seconds", {0, 5, 10, false}, 0, 0},
                      OddBar{"runs past the interval", {60, 50, 30, true}, 51, -1},
                      OddBar{"starts after it", {60, 5, 90, false}, -1, -1},
                      OddBar{"starts before it", {60, 5, -10, false}, 0, 9},
                      OddBar{"absurd values", {60, 1e30f, 1e30f, true}, -1, -1},
                      OddBar{"infinite values", {60, INFINITY, -INFINITY, false}, 0, 0},
                      OddBar{"nothing known", {}, 0, 0},
                      OddBar{"negative interval", {-60, 5, 10, false}, 0, 0}));

// A cell is a bar only when it was given one: a message named like a bar's
// numbers stays a text.
TEST(ListCell, OnlyACellGivenATimingBarIsABar)
{
    CListCtrlEx list;
    list.InsertColumn(0, "Name", Qt::AlignLeft, 100);
    list.InsertColumn(1, "Timing", Qt::AlignLeft, 100);
    // This text looks like a bar's numbers; only SetItemTimingBar on the next cell makes a bar.
    list.InsertItem(0, "60,15,30,0", 0);
    list.SetItemTimingBar(0, 1, kHalfAndQuarter);
    CTimingBar timing;
    EXPECT_FALSE(list.GetItemTimingBar(0, 0, timing));
    ASSERT_TRUE(list.GetItemTimingBar(0, 1, timing));
    EXPECT_EQ(timing.interval, 60);
    // A row that doesn't exist gives false, like a cell without a bar.
    EXPECT_FALSE(list.GetItemTimingBar(7, 1, timing));
    EXPECT_TRUE(HasColour(PaintBar(list, kHalfAndQuarter, false), list.m_crBar));
    QImage text = PaintCell(list, "60,15,30,0", false);
    EXPECT_FALSE(HasColour(text, list.m_crBar));
    EXPECT_TRUE(HasColour(text, list.m_crText));
}

TEST(ListCell, SelectedTextCellIsHighlighted)
{
    CListCtrlEx list;
    QImage image = PaintCell(list, "Intro", true);
    // The bottom right corner is far from the left-aligned text, so it shows the background.
    EXPECT_EQ(At(image, kCell.right(), kCell.bottom()), list.m_crHighlight);
    EXPECT_EQ(At(PaintCell(list, "Intro", false), kCell.right(), kCell.bottom()), list.m_crBack);
}

TEST(ListCtrlEx, RowsKeepTheirTextsDataAndSelection)
{
    CListCtrlEx list;
    list.InsertColumn(0, "Name", Qt::AlignLeft, 100);
    list.InsertColumn(1, "Max Duration", Qt::AlignRight, 60);
    int payload = 7;
    // InsertItem returns the row it really used. The second insertion at 0 pushes "second" down to
    // row 1, and 99 is beyond the end, so "last" is appended as row 2.
    EXPECT_EQ(list.InsertItem(0, "second", 2), 0);
    EXPECT_EQ(list.InsertItem(0, "first", 0), 0);
    EXPECT_EQ(list.InsertItem(99, "last", 3), 2);
    list.SetItemText(1, 1, "3.50");
    list.SetItemData(1, &payload);
    EXPECT_EQ(list.GetItemText(1, 0), "second");
    EXPECT_EQ(list.GetItemText(1, 1), "3.50");
    // The list hands back the same pointer, not a copy of the number; a row that was given none
    // answers null.
    EXPECT_EQ(list.GetItemData(1), &payload);
    EXPECT_EQ(list.GetItemData(0), nullptr);
    EXPECT_EQ(list.GetSelectedCount(), 0);
    EXPECT_EQ(list.GetSelectionMark(), -1);
    // Making a row current also selects it, and the selection mark follows from -1 to 2.
    list.setCurrentItem(list.topLevelItem(2));
    EXPECT_EQ(list.GetSelectedCount(), 1);
    EXPECT_EQ(list.GetSelectionMark(), 2);
    EXPECT_TRUE(list.IsSelected(2));
    QRect cell;
    EXPECT_FALSE(list.GetCellRect(5, 0, cell));
}

} // namespace

namespace {

// A disabled list shows neither the bar's colour nor the normal text colour.
TEST(ListCell, ADisabledListIsDrawnWithoutItsColours)
{
    CListCtrlEx list;
    list.setEnabled(false);
    const QImage bar = PaintBar(list, kHalfAndQuarter, false);
    EXPECT_FALSE(HasColour(bar, list.m_crBar));
    EXPECT_FALSE(HasColour(bar, list.m_crBarBack));
    const QImage text = PaintCell(list, "Intro", false);
    // The text comes from the palette's disabled group, so it follows the desktop's colours rather
    // than the list's own members.
    EXPECT_TRUE(HasColour(text, list.palette().color(QPalette::Disabled, QPalette::Text)));
    list.setEnabled(true);
    // The same list gets its colours back, so the enabled state must be looked up at each painting
    // and not kept from the construction.
    EXPECT_TRUE(HasColour(PaintBar(list, kHalfAndQuarter, false), list.m_crBar));
}

} // namespace
