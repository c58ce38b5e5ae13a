#include "analysis/GearsPage.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "analysis/ShiftChartWidget.h"
#include "core/Comparison.h"

namespace {

constexpr int kMostRowsInSight = 12;

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Titles break before their unit, so the table stays narrow.
QStringList HeaderTexts(const GearTable& table) {
    QStringList headers;
    for (const std::string& header : table.Headers())
        headers << Utf8(header).replace(QStringLiteral(" ("), QStringLiteral("\n("));
    return headers;
}

// The chart gives each name at most its share of the width (ShiftChartPainter); the names it
// cuts are offered whole as its tool tip.
QString NamesCutInTheChart(const QFontMetrics& metrics, int chartWidth,
                           const std::vector<std::string>& labels) {
    const int share = chartWidth / int(labels.size() > 2 ? labels.size() : 2);
    QStringList cut;
    for (const std::string& text : labels) {
        const QString whole = Utf8(text);
        if (metrics.horizontalAdvance(whole) > share)
            cut << whole;
    }
    return cut.join(u'\n');
}

} // namespace

GearsPage::GearsPage(QWidget* commandRow, QWidget* parent) : AnalysisPage(parent) {
    auto* layout = new QVBoxLayout(this);
    m_useRollout = new QCheckBox(tr("実測のロールアウトを使う(&M)"), this);
    m_useRollout->setObjectName(QStringLiteral("UseRollout"));
    m_useRollout->setToolTip(tr("スピードメーターのタブに入れた実測の外周で速度を計算します。"
                                "オフのときはメインウィンドウと同じ数字です。"));
    connect(m_useRollout, &QCheckBox::toggled, this, &GearsPage::RolloutToggled);
    layout->addWidget(m_useRollout);

    m_table = new QTableWidget(this);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setWordWrap(false);
    m_notes = new QLabel(this);
    m_notes->setWordWrap(true);
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_chart = new ShiftChartWidget(this);
    m_chart->setFocusPolicy(Qt::NoFocus);

    auto* upper = new QWidget(this);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(m_table, 1);
    upperLayout->addWidget(m_notes);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(upper);
    splitter->addWidget(m_chart);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);
    commandRow->setParent(this);
    layout->addWidget(commandRow);
}

bool GearsPage::RolloutChosen() const {
    return m_useRollout->isChecked();
}

void GearsPage::SetRolloutChosen(bool chosen) {
    m_useRollout->setChecked(chosen);
}

void GearsPage::FollowSetups(const Comparison& comparison) {
    const std::vector<std::string>& labels = comparison.Labels();
    m_chart->setToolTip(NamesCutInTheChart(m_chart->fontMetrics(), m_chart->width(), labels));
    FillTable(comparison.Table(), labels);
    ShowNotes(comparison.Notes());
    m_chart->SetSetups(comparison.Analyses(), labels, comparison.Cruise().Unit());
}

void GearsPage::ShowNotes(const std::vector<std::string>& notes) {
    QStringList lines;
    for (const std::string& note : notes)
        lines << QStringLiteral("・") + Utf8(note);
    m_notes->setText(lines.isEmpty() ? tr("気になる点はありません。") : lines.join(u'\n'));
}

void GearsPage::FillTable(const GearTable& table, const std::vector<std::string>& labels) {
    m_table->clear();
    m_table->clearSpans();
    if (table.HasReference() && !table.Rows().empty()) {
        FillComparedTable(table, labels);
        return;
    }
    const QStringList headers = HeaderTexts(table);
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    if (table.Rows().empty()) {
        m_table->setRowCount(1);
        m_table->setSpan(0, 0, 1, int(headers.size()));
        m_table->setItem(0, 0, new QTableWidgetItem(Utf8(GearTable::NoGearText())));
        FitTableHeight();
        return;
    }
    m_table->setRowCount(int(table.Rows().size()));
    for (int r = 0; r < int(table.Rows().size()); ++r) {
        const auto& cells = table.Rows()[r];
        for (int c = 0; c < int(cells.size()); ++c) {
            auto* item = new QTableWidgetItem(Utf8(GearTable::CombinedText(cells[c], "\n")));
            item->setTextAlignment(c == GearTable::Gear ? Qt::AlignCenter
                                                        : Qt::AlignRight | Qt::AlignVCenter);
            if (cells[c].aboveRevLimit) {
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
                item->setToolTip(tr("この速度ではレブリミットを超えます"));
            }
            m_table->setItem(r, c, item);
        }
    }
    m_table->resizeRowsToContents();
    FitTableHeight();
}

// With other setups each gear is a group of rows, one per setup, the open bike's first; the
// others' figures carry their change against it. The table keeps its width however many
// setups are compared. Every row holds one line, so all take the first row's height: sizing
// each of six setups' 36 rows to its contents would cost more than the rest of a refresh.
void GearsPage::FillComparedTable(const GearTable& table, const std::vector<std::string>& labels) {
    QStringList headers = HeaderTexts(table);
    headers.insert(1, tr("設定"));
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    const int group = int(table.OtherCount()) + 1;
    m_table->setRowCount(int(table.Rows().size()) * group);
    const QColor muted = palette().color(QPalette::Disabled, QPalette::Text);
    for (int r = 0; r < int(table.Rows().size()); ++r) {
        const auto& cells = table.Rows()[r];
        const int top = r * group;
        auto* gear = new QTableWidgetItem(Utf8(cells[GearTable::Gear].value));
        gear->setTextAlignment(Qt::AlignCenter);
        // Named on the group's first row only: a spanning cell would be left out of the
        // column's width.
        m_table->setItem(top, 0, gear);
        for (int k = 0; k < group; ++k) {
            const std::string label = k < int(labels.size()) ? labels[std::size_t(k)] : "";
            auto* name = new QTableWidgetItem(Utf8(label));
            name->setToolTip(Utf8(label));
            m_table->setItem(top + k, 1, name);
            for (int c = 1; c < int(cells.size()); ++c) {
                const GearTable::Cell& cell = cells[c];
                const QString text =
                    k == 0 ? Utf8(cell.value)
                           : Utf8(GearTable::OtherText(cell.others[std::size_t(k - 1)]));
                auto* item = new QTableWidgetItem(text);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (k == 0 && cell.aboveRevLimit) {
                    item->setForeground(muted);
                    item->setToolTip(tr("この速度ではレブリミットを超えます"));
                }
                m_table->setItem(top + k, c + 1, item);
            }
        }
    }
    m_table->resizeRowToContents(0);
    const int height = m_table->rowHeight(0);
    for (int r = 1; r < m_table->rowCount(); ++r)
        m_table->setRowHeight(r, height);
    FitTableHeight();
}

// Tall enough for every row, so the gears never scroll out of sight.
void GearsPage::FitTableHeight() {
    const int chrome = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth();
    int height = chrome;
    for (int r = 0; r < m_table->rowCount(); ++r)
        height += m_table->rowHeight(r);
    if (m_table->horizontalScrollBar()->isVisible())
        height += m_table->horizontalScrollBar()->sizeHint().height();
    // Six setups of six gears would push the chart off the window: past a dozen rows the
    // table scrolls.
    if (m_table->rowCount() > kMostRowsInSight)
        height = chrome + kMostRowsInSight * m_table->rowHeight(0);
    m_table->setMinimumHeight(height);
}

int GearsPage::WidthMissing() {
    // The columns size themselves to their contents lazily, at the next layout pass: the
    // table just filled must be measured now.
    m_table->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    // A table past kMostRowsInSight rows will have its scroll bar down the side once laid
    // out, even when it has none yet.
    const bool scrolls =
        m_table->rowCount() > kMostRowsInSight || m_table->verticalScrollBar()->isVisible();
    const int needed = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                       (scrolls ? m_table->verticalScrollBar()->sizeHint().width() : 0);
    return std::max(0, needed - m_table->width());
}
