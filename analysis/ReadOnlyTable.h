#pragma once

#include <QString>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

// The Ride and lap-time pages' tables: figures to read, not to edit, a row a line of text high
// (a lap has a score of events and several setups), each column as wide as its contents.
QTableWidget* ReadOnlyTable(const QString& name, QWidget* parent = nullptr);
// A cell of text, figures to the right and names to the left.
QTableWidgetItem* TextCell(const QString& text, bool right = true);
// A table of a row a setup made as high as its rows (and a scroll bar across, when asked), so
// the tables beside it get the rest of the page.
void FitHeightToRows(QTableWidget* table, bool roomForScrollBar = false);
