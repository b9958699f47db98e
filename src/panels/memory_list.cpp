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

void MemoryListModel::setRowCount(int rows)
{
    beginResetModel();
    cells_.assign(std::size_t(rows), {});
    endResetModel();
}

void MemoryListModel::changedAll()
{
    if (!cells_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns_ - 1), {Qt::DisplayRole});
}

// ---- MemoryCellDelegate ----

// Only the first characters are laid out, as many as the cell has pixels, far more
// than ever fit: a step text of megabytes laid out whole took a second at every repaint.
QString fittedCellText(const QString& text, const QFontMetrics& metrics, int width)
{
    QString shown = text;
    if (text.size() > width) {
        qsizetype cut = std::max(width, 0);
        if (cut > 0 && text.at(cut - 1).isHighSurrogate())
            --cut;
        shown = text.first(cut) + u'…';
    }
    return metrics.elidedText(shown, Qt::ElideRight, width);
}

MemoryCellDelegate::MemoryCellDelegate(std::function<bool(int)> highlighted, bool programFonts,
                                       QObject* parent)
    : QStyledItemDelegate(parent), highlighted_(std::move(highlighted)), programFonts_(programFonts)
{
}

void MemoryCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const bool lit = highlighted_(index.row());
    p->fillRect(option.rect, lit ? QColor(0, 0, 200) : Global_Variables::colorDsp);
    p->setPen(lit ? QColor(255, 255, 255) : QColor(0, 0, 0));
    if (programFonts_) {
        p->setFont(index.column() == 0 ? QApplication::font()
                                       : QFontDatabase::systemFont(QFontDatabase::FixedFont));
    } else {
        const QVariant font = index.data(Qt::FontRole);
        p->setFont(font.isValid() ? font.value<QFont>() : option.font);
    }
    const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    const QRect box = option.rect.adjusted(3, 0, -3, 0);
    p->drawText(box, alignment | Qt::TextSingleLine,
                fittedCellText(index.data().toString(), p->fontMetrics(), box.width()));
}

// ---- MemoryList ----

MemoryList::MemoryList(MemoryListModel* model, const std::vector<int>& columnWidths, QWidget* parent)
    : QTableView(parent), model_(model)
{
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
    if (event->button() == Qt::LeftButton && row >= 0 && columnAt(at.x()) >= 0 && cellClick)
        cellClick(row);
    event->accept();
}

void MemoryList::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void MemoryList::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void MemoryList::wheelEvent(QWheelEvent* event)
{
    if (swallowWheel)
        event->accept();
    else
        QTableView::wheelEvent(event);
}
