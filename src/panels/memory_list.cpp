/*
 * Provides the memory panel's table: a model holding ready-made texts, a delegate that paints them
 * and a view that reports clicks. The panel writes texts through cell() and then calls changedAll,
 * since plain writes send no signal. On painting, the delegate asks its callback whether the row
 * is lit, picks a font and shortens the text to the cell. Mouse presses bypass the table's own
 * handling and go to cellClick, so the selection changes only when code calls setSelectedRow.
 */
#include "panels/memory_list.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "gui/global_variables_gui.h"
#include "panels/panel_widgets.h"

// ---- MemoryListModel ----

MemoryListModel::MemoryListModel(int columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns)
{
}

// A valid parent means a cell is being asked for children; a flat table must answer 0.
int MemoryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cells_.size());
}

int MemoryListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant MemoryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return cell(index.row(), index.column());
    // The value is stored as Qt::Alignment because the delegate's paint reads it back as exactly
    // that type.
    case Qt::TextAlignmentRole: return QVariant::fromValue(alignment[std::size_t(index.column())]);
    case Qt::FontRole:
        if (index.row() == boldRow) {
            QFont bold = QApplication::font();
            bold.setBold(true);
            return bold;
        }
        return {};
    default: return {};
    }
}

// The reset makes attached views drop their selection and scroll state. Alignments and boldRow are
// kept.
void MemoryListModel::setRowCount(int rows)
{
    beginResetModel();
    cells_.assign(std::size_t(rows), {});
    endResetModel();
}

void MemoryListModel::changedAll()
{
    // With no rows the last index would be row -1, which is not a valid range to announce.
    if (!cells_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns_ - 1), {Qt::DisplayRole});
}

// ---- MemoryCellDelegate ----

// Only the first characters are laid out (the last ones for ElideLeft), as many as
// the cell has pixels, far more than ever fit: a step text of megabytes laid out
// whole took a second at every repaint.
QString fittedCellText(const QString& text, const QFontMetrics& metrics, int width, Qt::TextElideMode mode)
{
    QString shown = text;
    if (text.size() > width) {
        // The pixel width serves as a character count: at width 264, a text of 5,000 characters is
        // cut to 264 plus the ellipsis before it is measured. The width can be negative, as a
        // 4-pixel cell less 6 of padding gives -2, and then no character is kept.
        qsizetype cut = std::max(width, 0);
        if (mode == Qt::ElideLeft) {
            // A cut must not split a surrogate pair, since half a pair is not a character.
            // Dropping one more unit removes the stray half; the other branch does the same at its
            // end.
            if (cut > 0 && text.at(text.size() - cut).isLowSurrogate())
                --cut;
            shown = u'…' + text.last(cut);
        } else {
            if (cut > 0 && text.at(cut - 1).isHighSurrogate())
                --cut;
            shown = text.first(cut) + u'…';
        }
    }
    // The rough cut may still be too wide, so the exact fitting by font metrics happens here.
    return metrics.elidedText(shown, mode, width);
}

namespace {
// Shared by the width calculation and the painting, so that the measured column matches what is
// drawn.
QFont codesFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }
}  // namespace

int programCodesWidth()
{
    const int grid = 1;  // the table's grid line is part of the column
    // The sample has 13 characters, so a font 8 pixels wide gives 104 + 6 + 1 = 111 pixels.
    return QFontMetrics(codesFont()).horizontalAdvance(QStringLiteral("999,45,43, 12")) + 2 * kCellPadding +
           grid;
}

MemoryCellDelegate::MemoryCellDelegate(std::function<bool(int)> highlighted, bool programFonts,
                                       QObject* parent)
    : QStyledItemDelegate(parent), highlighted_(std::move(highlighted)), programFonts_(programFonts)
{
}

// With program fonts on, the column alone decides and the model's font role is ignored, so boldRow
// has no effect there. Other lists use the model's font if it gives one, else the list's.
QFont MemoryCellDelegate::cellFont(const QModelIndex& index, const QFont& listFont) const
{
    if (programFonts_)
        return index.column() == 0 ? QApplication::font() : codesFont();
    const QVariant font = index.data(Qt::FontRole);
    return font.isValid() ? font.value<QFont>() : listFont;
}

// A program line is read by its codes: a code cell too narrow loses its line number
// first, a key cell its end.
QString MemoryCellDelegate::shownText(const QModelIndex& index, const QFont& listFont, int cellWidth) const
{
    const Qt::TextElideMode mode = programFonts_ && index.column() > 0 ? Qt::ElideLeft : Qt::ElideRight;
    return fittedCellText(index.data().toString(), QFontMetrics(cellFont(index, listFont)),
                          cellWidth - 2 * kCellPadding, mode);
}

// The base class is not called, so the style's own selection and focus marks do not appear and the
// highlight comes from the callback alone.
void MemoryCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const bool lit = highlighted_(index.row());
    p->fillRect(option.rect, lit ? QColor(0, 0, 200) : Global_Variables::colorDsp);
    p->setPen(lit ? QColor(255, 255, 255) : QColor(0, 0, 0));
    p->setFont(cellFont(index, option.font));
    const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    const QRect box = option.rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    // The full cell width is passed because shownText takes off the padding itself; subtracting it
    // here too would shorten texts early.
    p->drawText(box, alignment | Qt::TextSingleLine, shownText(index, option.font, option.rect.width()));
}

// ---- MemoryList ----

MemoryList::MemoryList(MemoryListModel* model, const std::vector<int>& columnWidths, QWidget* parent)
    : QTableView(parent), model_(model)
{
    // Must run before setModel: the column widths are applied when the header first hears of the
    // model's columns.
    PanelWidgets::setUpList(this, columnWidths);
    setModel(model);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
}

int MemoryList::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void MemoryList::setSelectedRow(int row)
{
    if (row < 0)
        selectionModel()->clearSelection();
    else
        selectionModel()->select(model_->index(row, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    viewport()->update();
}

void MemoryList::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    // rowAt and columnAt give -1 outside the cells, such as below the last row. The handler is
    // tested too, since calling an empty std::function throws.
    if (event->button() == Qt::LeftButton && row >= 0 && columnAt(at.x()) >= 0 && cellClick)
        cellClick(row);
    event->accept();
}

// Left to the base class, a move with the button held could drag the selection to other rows.
void MemoryList::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void MemoryList::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void MemoryList::wheelEvent(QWheelEvent* event)
{
    // An accepted event also stops here instead of passing on to the parent widget.
    if (swallowWheel)
        event->accept();
    else
        QTableView::wheelEvent(event);
}
