#pragma once

#include <QString>

#include <optional>

class QTableWidgetItem;

// A table cell for a figure from the bike's files, as KeptSpinBox is a box: the cell shows
// `text` (the figure as near as the table shows it) and gives back `value` exactly while its
// text is unchanged, so an edit of another row never rewrites this one.
QTableWidgetItem* KeptCellItem(const QString& text, double value);

// The figure the cell keeps while its text is as it was filled; nothing once the rider has
// changed the text (or for a cell that keeps none), and the text then says the number.
std::optional<double> KeptCellValue(const QTableWidgetItem* item);
