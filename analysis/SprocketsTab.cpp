#include "analysis/SprocketsTab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "analysis/ChainInputs.h"
#include "analysis/LapTimeRankPanel.h"
#include "analysis/SideBySideOrStacked.h"
#include "analysis/SprocketGridScroll.h"
#include "analysis/SprocketGridView.h"
#include "analysis/SprocketSearchPanel.h"
#include "core/ChainPitch.h"
#include "core/Comparison.h"
#include "core/SprocketSearch.h"

namespace {

QSpinBox* TeethBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(kFewestTeeth, kMostTeeth);
    return box;
}

// The colours and marks of the grid, drawn as the grid draws them.
QLabel* Legend(QWidget* parent) {
    const auto swatch = [](const QColor& colour) {
        return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>")
            .arg(colour.name());
    };
    PairFigures fits;
    fits.chain = ChainFit{};
    fits.chain->verdict = ChainFit::Verdict::FitsCurrentChain;
    PairFigures other = fits;
    other.chain->verdict = ChainFit::Verdict::NeedsOtherChain;
    PairFigures none = fits;
    none.chain->verdict = ChainFit::Verdict::CannotFit;
    const QString text =
        swatch(SprocketGridView::CellColour(fits)) + u' ' +
        SprocketsTab::tr("今のチェーンで収まる") + QStringLiteral(" &nbsp; ") +
        swatch(SprocketGridView::CellColour(other)) + u' ' +
        SprocketsTab::tr("別の長さのチェーンが必要") + QStringLiteral(" &nbsp; ") +
        swatch(SprocketGridView::CellColour(none)) + u' ' + SprocketsTab::tr("収まらない") +
        QStringLiteral("<br>") +
        SprocketsTab::tr(
            "● ハンティングトゥース &nbsp; 太枠: 今の組み合わせ &nbsp; 点線: 選んだ組み合わせ"
            " &nbsp; 各セル: 最終減速比の変化とレブリミットでの最高速");
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("SprocketLegend"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    return label;
}

} // namespace

SprocketsTab::SprocketsTab(QWidget* parent) : AnalysisPage(parent) {
    auto* layout = new QVBoxLayout(this);
    m_chain = new ChainInputs(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("SprocketStatus"));
    m_status->setWordWrap(true);
    m_body = new QWidget(this);
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(CreateRangeRow());
    m_grid = new SprocketGridView(m_body);
    body->addWidget(new SprocketGridScroll(m_grid, m_body), 0, Qt::AlignLeft);
    body->addWidget(Legend(m_body));
    body->addWidget(CreateChoiceRow());
    m_search = new SprocketSearchPanel(m_body);
    m_rank = new LapTimeRankPanel(m_body);
    // Two ways to a pair, side by side: by a figure, and by the stopwatch on the rider's lap.
    body->addWidget(new SideBySideOrStacked(m_search, m_rank, m_body));
    layout->addWidget(m_chain);
    layout->addWidget(m_status);
    layout->addWidget(m_body);
    layout->addStretch(1);
    connect(m_chain, &ChainInputs::Edited, this, [this] {
        Rebuild();
        emit Edited();
    });
    connect(m_grid, &SprocketGridView::PairClicked, this, &SprocketsTab::Choose);
    connect(m_search, &SprocketSearchPanel::PairClicked, this, &SprocketsTab::Choose);
    connect(m_rank, &LapTimeRankPanel::PairClicked, this, &SprocketsTab::Choose);
    connect(m_apply, &QPushButton::clicked, this, &SprocketsTab::ApplyChosen);
    Rebuild();
}

QWidget* SprocketsTab::CreateRangeRow() {
    auto* row = new QWidget(m_body);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frontFrom = TeethBox(row, "FrontFrom");
    m_frontTo = TeethBox(row, "FrontTo");
    m_rearFrom = TeethBox(row, "RearFrom");
    m_rearTo = TeethBox(row, "RearTo");
    auto* front = new QLabel(tr("フロントの範囲(&N):"), row);
    front->setBuddy(m_frontFrom);
    auto* rear = new QLabel(tr("リアの範囲(&E):"), row);
    rear->setBuddy(m_rearFrom);
    layout->addWidget(front);
    layout->addWidget(m_frontFrom);
    layout->addWidget(new QLabel(QStringLiteral("–"), row));
    layout->addWidget(m_frontTo);
    layout->addSpacing(12);
    layout->addWidget(rear);
    layout->addWidget(m_rearFrom);
    layout->addWidget(new QLabel(QStringLiteral("–"), row));
    layout->addWidget(m_rearTo);
    layout->addStretch(1);
    for (QSpinBox* box : {m_frontFrom, m_frontTo, m_rearFrom, m_rearTo}) {
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!m_filling)
                Rebuild();
        });
    }
    return row;
}

QWidget* SprocketsTab::CreateChoiceRow() {
    auto* row = new QWidget(m_body);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_choice = new QLabel(row);
    m_choice->setObjectName(QStringLiteral("SprocketChoice"));
    m_apply = new QPushButton(tr("フォームに適用(&A)"), row);
    m_apply->setObjectName(QStringLiteral("ApplyToForm"));
    layout->addWidget(m_choice, 1);
    layout->addWidget(m_apply);
    return row;
}

void SprocketsTab::ShowExtras(const BikeExtras& extras) {
    m_chain->Show(extras.chain);
    Rebuild();
}

BikeExtras SprocketsTab::Apply(BikeExtras extras) const {
    extras.chain = m_chain->Chain();
    return extras;
}

void SprocketsTab::Follow(const VehicleSpec& calculated, SpeedUnit unit, double cruiseKmh) {
    const auto current = SprocketGrid::CurrentPair(calculated);
    const bool moved = current != m_current;
    m_calculated = calculated;
    m_unit = unit;
    m_cruiseKmh = cruiseKmh;
    m_current = current;
    if (moved)
        ResetRanges();
    Rebuild();
}

void SprocketsTab::SetRanges(const TeethRange& fronts, const TeethRange& rears) {
    m_filling = true;
    m_frontFrom->setValue(fronts.from);
    m_frontTo->setValue(fronts.to);
    m_rearFrom->setValue(rears.from);
    m_rearTo->setValue(rears.to);
    m_filling = false;
    Rebuild();
}

// A new current pair brings the ranges back to their defaults around it.
void SprocketsTab::ResetRanges() {
    if (!m_current)
        return;
    const SprocketGrid::Inputs defaults = SprocketGrid::DefaultInputs(m_calculated, *m_current);
    m_filling = true;
    m_frontFrom->setValue(defaults.fronts.from);
    m_frontTo->setValue(defaults.fronts.to);
    m_rearFrom->setValue(defaults.rears.from);
    m_rearTo->setValue(defaults.rears.to);
    m_filling = false;
}

std::optional<ChainSetup> SprocketsTab::ChainSetupOf() const {
    const auto chain = m_chain->Chain();
    if (!chain || !chain->links)
        return std::nullopt;
    std::optional<double> pitch = chain->pitchMm;
    if (!pitch && chain->size)
        pitch = ChainPitchMm(*chain->size);
    if (!pitch)
        return std::nullopt;
    return ChainSetup{*pitch, *chain->links, chain->adjusterBackMm.value_or(0),
                      chain->adjusterForwardMm.value_or(0)};
}

void SprocketsTab::Rebuild() {
    m_body->setVisible(m_current.has_value());
    m_status->setVisible(true);
    m_pairs.clear();
    if (!m_current) {
        m_status->setText(tr("スプロケットの表を出すには、フォームにドライブとドリブンの歯数を"
                             "入れてください。"));
        m_chosen.reset();
        ShowChoice();
        OfferPairsToRank();
        return;
    }
    SprocketGrid::Inputs inputs = SprocketGrid::DefaultInputs(m_calculated, *m_current);
    inputs.cruiseKmh = m_cruiseKmh;
    inputs.fronts = {std::min(m_frontFrom->value(), m_frontTo->value()),
                     std::max(m_frontFrom->value(), m_frontTo->value())};
    inputs.rears = {std::min(m_rearFrom->value(), m_rearTo->value()),
                    std::max(m_rearFrom->value(), m_rearTo->value())};
    inputs.chain = ChainSetupOf();
    // A chain no bike has (a pitch of 0.001 mm, say) would colour the grid by fits that mean
    // nothing: the grid goes without it and the page says which figure is wrong.
    const auto chainProblem = inputs.chain ? CheckChainSetup(*inputs.chain) : std::nullopt;
    if (chainProblem)
        inputs.chain.reset();
    const SprocketGrid grid(inputs);
    m_pairs = grid.Pairs();
    // The bike's own pair is searched too, however odd, so a search can start from its figures.
    SprocketGrid::Inputs searched = inputs;
    searched.fronts = SearchedFronts(*m_current);
    searched.rears = SearchedRears(*m_current);
    if (chainProblem)
        m_status->setText(QString::fromStdString(*chainProblem));
    else if (!inputs.chain)
        m_status->setText(tr("チェーンのピッチ (またはサイズ) とリンク数を入れると、チェーンが"
                             "収まるかどうかで色分けします。"));
    else if (!grid.ChainWrapsCurrentPair())
        m_status->setText(tr("このリンク数のチェーンは今のスプロケットに掛かりません。"
                             "リンク数を確かめてください。"));
    else
        m_status->clear();
    m_status->setVisible(!m_status->text().isEmpty());
    m_grid->Show(m_pairs, *m_current, m_unit);
    if (m_chosen && m_grid->Figures(*m_chosen) == nullptr)
        m_chosen.reset();
    m_grid->Choose(m_chosen);
    m_search->Show(SprocketGrid(searched).Pairs(), *m_current, m_unit);
    ShowChoice();
    OfferPairsToRank();
}

// Every pair of the grid the chain allows (all of them while the chain is not known) may be
// ranked by lap time.
void SprocketsTab::OfferPairsToRank() {
    std::vector<SprocketPair> pairs;
    for (const PairFigures& figures : m_pairs) {
        if (!figures.chain || figures.chain->verdict != ChainFit::Verdict::CannotFit)
            pairs.push_back(figures.pair);
    }
    m_rank->SetPairs(std::move(pairs), m_current);
}

void SprocketsTab::SetRideLap(std::shared_ptr<const PreparedRideLap> lap) {
    m_rank->SetLap(std::move(lap));
}

void SprocketsTab::Choose(const SprocketPair& pair) {
    m_chosen = pair;
    m_grid->Choose(pair);
    ShowChoice();
    emit PairChosen(pair);
}

void SprocketsTab::ForgetChoice() {
    m_chosen.reset();
    m_grid->Choose(std::nullopt);
    ShowChoice();
}

// The pair goes into the form with the chain the page advises for it: the links fitted and
// the axle moved by as much, so the room left in the adjusters is measured from there. A
// chain that no adjuster setting takes is left as it is: the axle cannot get there.
void SprocketsTab::ApplyChosen() {
    if (!m_chosen)
        return;
    const SprocketPair pair = *m_chosen;
    const PairFigures* figures = m_grid->Figures(pair);
    if (figures && figures->chain && figures->chain->advised && figures->chain->AdvisedChainFits())
        m_chain->FitChain(figures->chain->advised->links, figures->chain->advised->axleMoveMm);
    ForgetChoice();
    emit ApplyToFormRequested(pair);
}

void SprocketsTab::ShowChoice() {
    m_apply->setEnabled(m_chosen.has_value());
    if (!m_chosen) {
        m_choice->setText(tr("表の組み合わせをクリックすると、ギアタブで比較します。"));
        return;
    }
    QString text = tr("選んだ組み合わせ: フロント %1 / リア %2 (ギアタブで比較中)")
                       .arg(m_chosen->front)
                       .arg(m_chosen->rear);
    const PairFigures* figures = m_grid->Figures(*m_chosen);
    if (figures && figures->chain && figures->chain->advised)
        text += u'\n' + SprocketGridView::AdviceText(*figures->chain);
    m_choice->setText(text);
}

QString SprocketsTab::StatusText() const {
    return m_status->text();
}

// A pair no longer compared (the comparison stopped, or the pair was clicked again) is no
// longer chosen, so the page does not go on saying it is compared.
void SprocketsTab::FollowSetups(const Comparison& comparison) {
    if (m_chosen && !comparison.Setups().FindPair(*m_chosen))
        ForgetChoice();
    m_rank->SetBike({comparison.Calculated().m_vehicleName, comparison.Calculated(),
                     comparison.Extras(), std::nullopt});
    Follow(comparison.Calculated(), comparison.Cruise().Unit(), comparison.Cruise().CruiseKmh());
}
