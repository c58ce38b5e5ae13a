#include "analysis/ReadOnlyTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

QTableWidget* ReadOnlyTable(const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

QTableWidgetItem* TextCell(const QString& text, bool right) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    return item;
}

void FitHeightToRows(QTableWidget* table, bool roomForScrollBar) {
    // The header's own height is known only once it is shown; its hint before that.
    const QHeaderView* header = table->horizontalHeader();
    int height =
        std::max(header->height(), header->sizeHint().height()) + 2 * table->frameWidth() + 2;
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    if (roomForScrollBar)
        height += table->horizontalScrollBar()->sizeHint().height();
    table->setFixedHeight(height);
}
