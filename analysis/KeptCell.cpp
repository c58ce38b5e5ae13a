#include "analysis/KeptCell.h"

#include <QTableWidgetItem>

namespace {

constexpr int kValueRole = Qt::UserRole;
constexpr int kFilledTextRole = Qt::UserRole + 1;

} // namespace

QTableWidgetItem* KeptCellItem(const QString& text, double value) {
    auto* item = new QTableWidgetItem(text);
    item->setData(kValueRole, value);
    item->setData(kFilledTextRole, text);
    return item;
}

std::optional<double> KeptCellValue(const QTableWidgetItem* item) {
    if (item == nullptr || !item->data(kValueRole).isValid() ||
        item->text() != item->data(kFilledTextRole).toString())
        return std::nullopt;
    return item->data(kValueRole).toDouble();
}
