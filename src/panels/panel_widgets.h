// What the tape and memory panels' lists and captions share.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QTableView;
class QWidget;

namespace PanelWidgets {

inline constexpr int kRowHeight = 25;

// A centred one-line caption in near-white, in the system font.
QLabel* caption(QWidget* parent, const QString& text);
// A list box without headers, of fixed 25-pixel rows and fixed column widths
// (0 takes the width that is left), one selectable row, no focus, no editing.
void setUpList(QTableView* list, const std::vector<int>& columnWidths);
// Shows a context menu at the pointer ("-" is a separator); the chosen caption, or
// an empty text when the menu was dismissed.
QString popUp(const QStringList& captions);

}  // namespace PanelWidgets
