/*
 * Supplies the common look of captions and lists and a simple blocking context menu. setUpList has
 * to be called before the list gets its model, because it applies the column widths when the
 * header reports new columns. The menu hands back the chosen caption itself, so callers match on
 * text.
 */
#include "panels/panel_widgets.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>

namespace PanelWidgets {

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFont(QApplication::font());
    // A widget's palette is changed by editing a copy and setting it back; only the text colour
    // differs from the default.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(250, 250, 250));
    label->setPalette(palette);
    return label;
}

void setUpList(QTableView* list, const std::vector<int>& columnWidths)
{
    list->setFocusPolicy(Qt::NoFocus);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(false);
    list->setCornerButtonEnabled(false);
    list->setDragEnabled(false);
    list->setFont(QApplication::font());

    QHeaderView* rows = list->verticalHeader();
    rows->hide();
    // The style's minimum section size could otherwise override the fixed row height, or a narrow
    // column further down.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(kRowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* columns = list->horizontalHeader();
    columns->hide();
    columns->setMinimumSectionSize(1);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(false);
    // The header learns its columns from the model; remember the widths until then.
    QObject::connect(columns, &QHeaderView::sectionCountChanged, list,
                     [columns, columnWidths](int, int count) {
                         // Bounded by both the model's columns and the given widths; a column
                         // without a width keeps the header's general fixed mode.
                         for (int c = 0; c < count && c < int(columnWidths.size()); ++c) {
                             // Widths of {30, 0, 30} in a viewport of 268 pixels give 30, 208 and
                             // 30. Fixed mode bars the user from dragging a section but still
                             // allows resizeSection.
                             if (columnWidths[std::size_t(c)] > 0) {
                                 columns->setSectionResizeMode(c, QHeaderView::Fixed);
                                 columns->resizeSection(c, columnWidths[std::size_t(c)]);
                             } else {
                                 columns->setSectionResizeMode(c, QHeaderView::Stretch);
                             }
                         }
                     });
}

QString popUp(const QStringList& captions)
{
    QMenu menu;
    for (const QString& text : captions) {
        if (text == u"-")
            menu.addSeparator();
        else
            menu.addAction(text);
    }
    // Runs its own event loop until the menu closes, so timers and other events may run before it
    // returns. The result is null if nothing was picked, and the text is copied out before the
    // menu and its actions are destroyed.
    const QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->text() : QString();
}

}  // namespace PanelWidgets
