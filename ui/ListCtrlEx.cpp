/*
 * Shows a flat report list on top of QTreeWidget and paints the cells itself. The items hold
 * everything a cell needs under data roles: text, icon, the caller's pointer and timing bars. For
 * each cell the delegate reads those roles and calls back into PaintTimingBar or PaintCell. A
 * timing bar is first laid out in pixels by LayoutTimingBar and then filled in by DrawTimingBar.
 * SetImageList has to come before InsertItem, which takes a row's icon from the list as it stands
 * at that moment.
 */
#include "ui/ListCtrlEx.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "ui/DialogUnits.h"

namespace {

// The data and image roles are used on column 0 only; a timing bar can sit in any column.
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kTimingBarRole = Qt::UserRole + 2;

// Seconds multiplied by 100 in single precision and truncated, kept in a
// range where the pixel arithmetic cannot overflow.
int HundredthsOf(float seconds)
{
    float value = seconds * 100.0f;
    // NaN and infinity become 0, because converting them to int is undefined; the clamp below does
    // the same service for finite values too large for int.
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(value, -1.0e9f, 1.0e9f));
}

class CCellDelegate : public QStyledItemDelegate {
public:
    // The list is also the QObject parent: setItemDelegate takes no ownership, so this is what
    // frees the delegate, and it keeps m_list valid for the delegate's life.
    explicit CCellDelegate(CListCtrlEx* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QVariant timing = index.data(kTimingBarRole);
        // A cell without a bar yields an invalid QVariant, which cannot convert, and so falls
        // through to the text. A cell with both shows only its bar.
        if (timing.canConvert<CTimingBar>()) {
            m_list->PaintTimingBar(painter, option.rect, timing.value<CTimingBar>(), selected);
            return;
        }
        QIcon icon;
        if (index.column() == 0)
            icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
        m_list->PaintCell(painter, option.rect, index.data(Qt::DisplayRole).toString(), selected, icon);
    }

private:
    CListCtrlEx* m_list;
};

} // namespace

// Scales start and length to the width inside the frame. In a cell at left 0, 106 wide, the frame
// runs from 2 to 104 and the inside from 3 to 103, which is 100 pixels. An interval of 10 s with
// start 2.5 and length 5 gives 1000, 250 and 500 hundredths, so x1 = 3 + 25 = 28 and x2 = 28 + 50
// = 78.
CTimingBarLayout LayoutTimingBar(const CTimingBar& timing, const QRect& cell)
{
    const int interval = HundredthsOf(static_cast<float>(timing.interval));
    const int length = HundredthsOf(timing.length);
    const int start = HundredthsOf(timing.start);

    CTimingBarLayout bar;
    bar.after = timing.after;
    bar.frameLeft = cell.left() + 2;
    bar.frameTop = cell.top() + 1;
    bar.frameRight = cell.left() + cell.width() - 2;
    bar.frameBottom = cell.top() + cell.height() - 1;
    bar.left = bar.frameLeft + 1;
    bar.top = bar.frameTop + 1;
    // In a cell too narrow for the frame, right would fall below left. Holding it at left keeps
    // the width from going negative and the bounds of the clamps below in order, which std::clamp
    // requires.
    bar.right = std::max(bar.left, bar.frameRight - 1);
    bar.bottom = std::max(bar.top, bar.frameBottom - 1);

    int width = bar.right - bar.left;
    if (interval <= 0) {
        // With x1 and x2 both at the left edge, DrawTimingBar paints the whole inside as empty.
        bar.x1 = bar.x2 = bar.left;
    } else {
        bar.x1 = std::clamp(bar.left + MulDiv(width, start, interval), bar.left, bar.right);
        // Added in 64 bits, as x1 plus a very long message could pass the int range before the
        // clamp. The lower bound x1 turns a negative length into an empty part, and the upper one
        // cuts a message that outlasts the interval.
        long long x2 = static_cast<long long>(bar.x1) + MulDiv(width, length, interval);
        bar.x2 = static_cast<int>(std::clamp<long long>(x2, bar.x1, bar.right));
    }
    // The mark reaches 3 pixels above the bar, as far as the cell allows.
    bar.markTop = std::max(bar.top - 3, cell.top());
    return bar;
}

CListCtrlEx::CListCtrlEx(QWidget* parent)
    : QTreeWidget(parent)
{
    // The colours are copied once, here. An enabled list paints with these public fields, not with
    // the palette of the moment, so changing a field changes the list's look at its next paint.
    QPalette colours = palette();
    m_crText = colours.color(QPalette::Active, QPalette::Text);
    m_crBack = colours.color(QPalette::Active, QPalette::Base);
    m_crHighlightText = colours.color(QPalette::Active, QPalette::HighlightedText);
    m_crHighlight = colours.color(QPalette::Active, QPalette::Highlight);
    m_crBarBack = QColor(208, 226, 226);
    m_crBar = QColor(0, 128, 128);

    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(false);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    setItemDelegate(new CCellDelegate(this));
}

void CListCtrlEx::SetImageList(const QList<QIcon>& images, const QSize& size)
{
    m_images = images;
    setIconSize(size);
}

// Sets the column at this index and adds columns only when the index is past the end; an existing
// column is overwritten, not pushed to the right.
void CListCtrlEx::InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width)
{
    QTreeWidgetItem* head = headerItem();
    if (column >= columnCount())
        setColumnCount(column + 1);
    head->setText(column, heading);
    head->setTextAlignment(column, alignment | Qt::AlignVCenter);
    setColumnWidth(column, width);
}

int CListCtrlEx::InsertItem(int row, const QString& text, int image)
{
    // An index out of range is moved to the nearest end: row 99 in a list of five becomes 5.
    // Callers need the returned row, not the one they passed, for later calls.
    row = std::clamp(row, 0, topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setData(0, kImageRole, image);
    // An image number outside the list leaves the row without an icon, though the number itself is
    // still stored.
    if (image >= 0 && image < m_images.size())
        item->setIcon(0, m_images[image]);
    insertTopLevelItem(row, item);
    return row;
}

void CListCtrlEx::SetItemText(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}

QString CListCtrlEx::GetItemText(int row, int column) const
{
    QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void CListCtrlEx::SetItemData(int row, void* data)
{
    // The pointer is stored as an integer. The list never frees what it points to, so
    // DeleteAllItems leaves that to the owner.
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setData(0, kDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
}

void CListCtrlEx::SetItemTimingBar(int row, int column, const CTimingBar& timing)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setData(column, kTimingBarRole, QVariant::fromValue(timing));
}

bool CListCtrlEx::GetItemTimingBar(int row, int column, CTimingBar& timing) const
{
    QTreeWidgetItem* item = topLevelItem(row);
    const QVariant value = item ? item->data(column, kTimingBarRole) : QVariant();
    // A missing row ends here too, through the invalid QVariant; timing is left untouched in both
    // cases.
    if (!value.canConvert<CTimingBar>())
        return false;
    timing = value.value<CTimingBar>();
    return true;
}

void* CListCtrlEx::GetItemData(int row) const
{
    QTreeWidgetItem* item = topLevelItem(row);
    return item ? reinterpret_cast<void*>(item->data(0, kDataRole).value<quintptr>()) : nullptr;
}

int CListCtrlEx::GetSelectedCount() const
{
    return static_cast<int>(selectedItems().size());
}

bool CListCtrlEx::IsSelected(int row) const
{
    QTreeWidgetItem* item = topLevelItem(row);
    return item && item->isSelected();
}

int CListCtrlEx::GetSelectionMark() const
{
    QTreeWidgetItem* item = currentItem();
    return item ? indexOfTopLevelItem(item) : -1;
}

bool CListCtrlEx::GetCellRect(int row, int column, QRect& rect) const
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item || column < 0 || column >= columnCount())
        return false;
    rect = visualRect(indexFromItem(item, column));
    // A hidden row or column has an invalid rectangle, so false does not have to mean that the
    // cell is missing.
    return rect.isValid();
}

// A disabled list is drawn in the desktop's disabled colours, its bars
// without their colour, so that it looks as unavailable as it is.
CListCtrlEx::CColours CListCtrlEx::CurrentColours() const
{
    if (isEnabled())
        return {m_crText, m_crBack, m_crHighlightText, m_crHighlight, m_crBarBack, m_crBar};
    const QPalette colours = palette();
    const QColor text = colours.color(QPalette::Disabled, QPalette::Text);
    const QColor back = colours.color(QPalette::Disabled, QPalette::Base);
    // Dropping the saturation keeps the brightness value, so the two parts of a bar can still be
    // told apart: (0, 128, 128) becomes grey 128 and (208, 226, 226) becomes grey 226.
    auto grey = [](const QColor& colour) { return QColor::fromHsv(colour.hue(), 0, colour.value()); };
    return {text, back, text, colours.color(QPalette::Disabled, QPalette::Highlight), grey(m_crBarBack),
            grey(m_crBar)};
}

void CListCtrlEx::PaintCell(QPainter* painter, const QRect& cell, const QString& text, bool selected,
                            const QIcon& icon) const
{
    const CColours colours = CurrentColours();
    painter->save();
    // The delegate does not call the base class's paint, so the background has to be filled here,
    // selection included.
    painter->fillRect(cell, selected ? colours.highlight : colours.back);
    QRect rect = cell.adjusted(2, 1, -2, -1);
    if (!icon.isNull()) {
        QSize size = iconSize();
        icon.paint(painter, QRect(rect.topLeft(), size), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // Text starts 2 pixels after the icon: with a 16-pixel icon that is 20 pixels into the
        // cell, without one it is 2.
        rect.setLeft(rect.left() + size.width() + 2);
    }
    painter->setPen(selected ? colours.highlightText : colours.text);
    // Left-aligned in every column; the alignment given to InsertColumn applies to the heading
    // alone.
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, text);
    painter->restore();
}

void CListCtrlEx::PaintTimingBar(QPainter* painter, const QRect& cell, const CTimingBar& timing, bool selected) const
{
    const CColours colours = CurrentColours();
    painter->save();
    painter->fillRect(cell, selected ? colours.highlight : colours.back);
    DrawTimingBar(painter, LayoutTimingBar(timing, cell), selected, colours);
    painter->restore();
}

void CListCtrlEx::DrawTimingBar(QPainter* painter, const CTimingBarLayout& bar, bool selected,
                                const CColours& colours) const
{
    auto fill = [painter](int left, int top, int right, int bottom, const QColor& colour) {
        // Skips parts without area, such as the message part of an interval of 0 or a frame in a
        // tiny cell.
        if (right > left && bottom > top)
            painter->fillRect(QRect(left, top, right - left, bottom - top), colour);
    };
    QColor frame = colours.text;
    // Filled as a solid block; the parts painted next cover all but its outer pixel, which remains
    // as the frame. The order matters: frame, parts, then the After mark on top of them.
    fill(bar.frameLeft, bar.frameTop, bar.frameRight, bar.frameBottom, frame);
    QColor empty = selected ? colours.back : colours.barBack;
    fill(bar.left, bar.top, bar.x1, bar.bottom, empty);
    fill(bar.x2, bar.top, bar.right, bar.bottom, empty);
    fill(bar.x1, bar.top, bar.x2, bar.bottom, colours.bar);
    if (bar.after)
        fill(bar.x1, bar.markTop, bar.x1 + 1, bar.frameBottom, frame);
}
