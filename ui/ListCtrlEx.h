#pragma once
#include <QColor>
#include <QIcon>
#include <QList>
#include <QRect>
#include <QTreeWidget>
#include <string>

class QPainter;

// Where a timing bar's parts go inside a cell. Rectangles are Windows-style:
// right and bottom are one past the last pixel.
struct CTimingBarLayout {
    int frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0; // the 1-pixel frame
    int left = 0, top = 0, right = 0, bottom = 0;                       // inside the frame
    int x1 = 0;         // first pixel of the message part
    int x2 = 0;         // one past its last pixel
    bool after = false; // the message follows another one
    int markTop = 0;    // top of the After mark, never above the cell
};

// Where a message sounds in one interval, in seconds, as a timing bar shows it.
struct CTimingBar {
    int interval = 0;
    float length = 0;
    float start = 0;
    bool after = false; // the message follows another one
};

// Lays out a timing bar in a cell. The parts never leave the cell, and an
// interval of 0 gives no message part.
CTimingBarLayout LayoutTimingBar(const CTimingBar& timing, const QRect& cell);

// The message list: report view whose cells the control paints itself,
// each a text or a timing bar.
class CListCtrlEx : public QTreeWidget {
    Q_OBJECT
public:
    explicit CListCtrlEx(QWidget* parent = nullptr);

    QColor m_crText;
    QColor m_crBack;
    QColor m_crHighlightText;
    QColor m_crHighlight;
    QColor m_crBarBack;
    QColor m_crBar;

    void SetImageList(const QList<QIcon>& images, const QSize& size);
    void InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width);
    int InsertItem(int row, const QString& text, int image);
    void SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    void SetItemTimingBar(int row, int column, const CTimingBar& timing);
    // The cell's timing bar; false when the cell is a text.
    bool GetItemTimingBar(int row, int column, CTimingBar& timing) const;
    void SetItemData(int row, void* data);
    void* GetItemData(int row) const;
    int GetItemCount() const { return topLevelItemCount(); }
    int GetSelectedCount() const;
    bool IsSelected(int row) const;
    // The row of the last click or keyboard move (the selection mark), -1 when none.
    int GetSelectionMark() const;
    void DeleteAllItems() { clear(); }
    bool GetCellRect(int row, int column, QRect& rect) const;

    // Paint one cell as the list does; public so that tests can paint one.
    void PaintCell(QPainter* painter, const QRect& cell, const QString& text, bool selected,
                   const QIcon& icon) const;
    void PaintTimingBar(QPainter* painter, const QRect& cell, const CTimingBar& timing, bool selected) const;

private:
    struct CColours {
        QColor text, back, highlightText, highlight, barBack, bar;
    };
    CColours CurrentColours() const;
    void DrawTimingBar(QPainter* painter, const CTimingBarLayout& bar, bool selected, const CColours& colours) const;

    QList<QIcon> m_images;
};

Q_DECLARE_METATYPE(CTimingBar)
