#include "analysis/SprocketSearchPanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

constexpr double kLargestTarget = 99999;

QString Number(double value, int decimals) {
    return QLocale::c().toString(value, 'f', decimals);
}

// The chain to fit when it is not the one on the bike, as the grid's tool tip gives it.
std::optional<QString> ChainListText(const PairFigures& f) {
    if (!f.chain || f.chain->verdict == ChainFit::Verdict::FitsCurrentChain)
        return std::nullopt;
    if (!f.chain->advised)
        return SprocketSearchPanel::tr("どの長さのチェーンも掛かりません");
    const int links = f.chain->advised->links;
    return f.chain->AdvisedChainFits()
               ? SprocketSearchPanel::tr("%1 リンク").arg(links)
               : SprocketSearchPanel::tr("%1 リンクでもアジャスターに収まりません").arg(links);
}

} // namespace

SprocketSearchPanel::SprocketSearchPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("SearchKind"));
    m_kind->addItems(
        {tr("最終減速比の変化"), tr("レブリミットでの最高速"), tr("トップギアでの巡航回転数")});
    m_value = new QDoubleSpinBox(this);
    m_value->setObjectName(QStringLiteral("SearchValue"));
    m_value->setRange(-kLargestTarget, kLargestTarget);
    m_value->setDecimals(1);
    m_value->setValue(0);
    m_tolerance = new QDoubleSpinBox(this);
    m_tolerance->setObjectName(QStringLiteral("SearchTolerance"));
    m_tolerance->setRange(0, kLargestTarget);
    m_tolerance->setDecimals(1);
    m_tolerance->setValue(DefaultTolerance(SprocketTarget::Kind::RatioChangePercent));
    auto* title = new QLabel(tr("探す(&S):"), this);
    title->setBuddy(m_kind);
    row->addWidget(title);
    row->addWidget(m_kind);
    row->addWidget(m_value);
    row->addWidget(new QLabel(tr("許容差 ±"), this));
    row->addWidget(m_tolerance);
    row->addStretch(1);
    layout->addLayout(row);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("SearchResults"));
    m_list->setMinimumHeight(110);
    layout->addWidget(m_list);
    ShowUnits();
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] {
        ShowUnits();
        ResetTarget();
        Search();
    });
    connect(m_value, &QDoubleSpinBox::valueChanged, this, [this] { Search(); });
    connect(m_tolerance, &QDoubleSpinBox::valueChanged, this, [this] { Search(); });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int index = m_list->row(item);
        if (index >= 0 && index < int(m_results.size()))
            emit PairClicked(m_results[std::size_t(index)].pair);
    });
}

void SprocketSearchPanel::Show(const std::vector<PairFigures>& pairs, const SprocketPair& current,
                               SpeedUnit unit) {
    m_pairs = pairs;
    m_current = current;
    if (unit != m_unit) {
        m_unit = unit;
        ShowUnits();
    }
    Search();
}

void SprocketSearchPanel::SetTarget(SprocketTarget::Kind kind, double value, double tolerance) {
    m_kind->setCurrentIndex(int(kind));
    m_value->setValue(value);
    m_tolerance->setValue(tolerance);
}

// A target of 0 rpm or 0 km/h finds nothing: a new kind starts from the current pair's figure,
// within that kind's default tolerance (as on the command line).
void SprocketSearchPanel::ResetTarget() {
    const auto kind = SprocketTarget::Kind(m_kind->currentIndex());
    const auto current = std::find_if(m_pairs.begin(), m_pairs.end(),
                                      [this](const PairFigures& f) { return f.pair == m_current; });
    std::optional<double> figure;
    if (kind == SprocketTarget::Kind::RatioChangePercent)
        figure = 0.0;
    else if (current != m_pairs.end() && kind == SprocketTarget::Kind::TopSpeedKmh)
        figure = current->topSpeedKmh ? std::optional(KmhToUnit(*current->topSpeedKmh, m_unit))
                                      : std::nullopt;
    else if (current != m_pairs.end())
        figure = current->cruiseRpm;
    const QSignalBlocker valueBlocker(m_value);
    const QSignalBlocker toleranceBlocker(m_tolerance);
    m_value->setValue(figure.value_or(0));
    m_tolerance->setValue(DefaultTolerance(kind));
}

SprocketTarget SprocketSearchPanel::Target() const {
    SprocketTarget target;
    target.kind = SprocketTarget::Kind(m_kind->currentIndex());
    target.value = m_value->value();
    target.tolerance = m_tolerance->value();
    if (target.kind == SprocketTarget::Kind::TopSpeedKmh) {
        target.value = UnitToKmh(target.value, m_unit);
        target.tolerance = UnitToKmh(target.tolerance, m_unit);
    }
    return target;
}

void SprocketSearchPanel::ShowUnits() {
    static const QString kRpm = QStringLiteral(" rpm");
    const auto kind = SprocketTarget::Kind(m_kind->currentIndex());
    const QString unit = kind == SprocketTarget::Kind::RatioChangePercent ? QStringLiteral(" %")
                         : kind == SprocketTarget::Kind::CruiseRpm
                             ? kRpm
                             : u' ' + QString::fromStdString(SpeedUnitText(m_unit));
    m_value->setSuffix(unit);
    m_tolerance->setSuffix(unit);
    // An engine speed in tenths of an rpm means nothing to a rider.
    const int decimals = kind == SprocketTarget::Kind::CruiseRpm ? 0 : 1;
    m_value->setDecimals(decimals);
    m_tolerance->setDecimals(decimals);
}

void SprocketSearchPanel::Search() {
    m_results = SprocketSearch::Find(m_pairs, Target());
    m_list->clear();
    for (const PairFigures& f : m_results) {
        QString text = tr("%1 / %2: %3 %")
                           .arg(f.pair.front)
                           .arg(f.pair.rear)
                           .arg(Number(f.ratioChangePercent, 2));
        if (f.topSpeedKmh)
            text += QStringLiteral(", ") + Number(KmhToUnit(*f.topSpeedKmh, m_unit), 1) + u' ' +
                    QString::fromStdString(SpeedUnitText(m_unit));
        if (f.cruiseRpm)
            text += QStringLiteral(", ") + Number(*f.cruiseRpm, 0) + QStringLiteral(" rpm");
        if (const auto advice = ChainListText(f))
            text += QStringLiteral(" (") + *advice + u')';
        m_list->addItem(text);
    }
    if (m_results.empty())
        m_list->addItem(tr("条件に合う組み合わせはありません"));
}
