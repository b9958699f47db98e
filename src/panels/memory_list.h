// The memory panel's list boxes: cached cell texts, cells painted from the state of
// the moment, a click that goes to the panel instead of the list's own selection.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <array>
#include <functional>
#include <vector>

class MemoryListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    MemoryListModel(int columns, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Removes every row, then makes this many empty ones.
    void setRowCount(int rows);
    QString& cell(int row, int column) { return cells_[std::size_t(row)][std::size_t(column)]; }
    const QString& cell(int row, int column) const { return cells_[std::size_t(row)][std::size_t(column)]; }
    // Tells the view that every cell may have changed.
    void changedAll();

    std::array<Qt::Alignment, 3> alignment{Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                           Qt::AlignLeft | Qt::AlignVCenter};
    int boldRow = -1;

private:
    int columns_;
    std::vector<std::array<QString, 3>> cells_;
};

// A cell's text cut to the width with "…" at its end (or its start with
// Qt::ElideLeft); a text that fits comes back whole.
QString fittedCellText(const QString& text, const QFontMetrics& metrics, int width,
                       Qt::TextElideMode mode = Qt::ElideRight);

// The pixels a cell's text keeps clear of the cell's left and right edges.
inline constexpr int kCellPadding = 3;

// The width a program list's code column needs to show its widest text whole:
// "999," and nine characters of codes.
int programCodesWidth();

// Blue with white text on the highlighted row, the display colour with black text
// elsewhere; the program list also picks its fonts per column.
class MemoryCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    MemoryCellDelegate(std::function<bool(int row)> highlighted, bool programFonts, QObject* parent);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QFont cellFont(const QModelIndex& index, const QFont& listFont) const;
    // The text drawn in a cell of this width, before the padding is taken off.
    QString shownText(const QModelIndex& index, const QFont& listFont, int cellWidth) const;

private:
    std::function<bool(int)> highlighted_;
    bool programFonts_;
};

class MemoryList : public QTableView {
    Q_OBJECT
public:
    MemoryList(MemoryListModel* model, const std::vector<int>& columnWidths, QWidget* parent);

    MemoryListModel* cells() const { return model_; }
    std::function<void(int row)> cellClick;
    bool swallowWheel = false;  // the stack and financial lists never scroll

    int selectedRow() const;
    void setSelectedRow(int row);  // -1 clears the selection

protected:
    // A click goes to the panel's handler, never to the list's own selection.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    MemoryListModel* model_;
};
