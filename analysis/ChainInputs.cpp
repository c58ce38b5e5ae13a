#include "analysis/ChainInputs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

#include "analysis/KeptSpinBox.h"
#include "core/ChainPitch.h"

namespace {

constexpr int kNoSize = 0;     // the size box's "—"
constexpr int kPitchTyped = 1; // its "pitch in mm"
constexpr int kFirstSize = 2;

// The most links the box takes: as many as the sidecar may hold.
constexpr int kMostLinks = 100000;

KeptSpinBox* MillimetreBox(double most, QWidget* parent) {
    auto* box = new KeptSpinBox(parent);
    // Its lowest value stands for "not given".
    box->setRange(-1, most);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSpecialValueText(QStringLiteral("—"));
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(-1);
    return box;
}

std::optional<double> Given(const KeptSpinBox* box) {
    return box->Number() > box->minimum() ? std::optional(box->Number()) : std::nullopt;
}

void ShowOrClear(KeptSpinBox* box, const std::optional<double>& value) {
    box->ShowKept(value ? *value : box->minimum());
}

} // namespace

ChainInputs::ChainInputs(QWidget* parent) : QWidget(parent) {
    auto* layout = new QFormLayout(this);
    m_size = new QComboBox(this);
    m_size->addItem(QStringLiteral("—"));
    m_size->addItem(tr("ピッチを入力"));
    for (const ChainSize& s : kChainSizes)
        m_size->addItem(QString::fromLatin1(s.name.data(), qsizetype(s.name.size())));
    m_pitch = MillimetreBox(50, this);
    m_pitch->setDecimals(3);
    m_links = new QSpinBox(this);
    m_links->setRange(0, kMostLinks);
    m_links->setSpecialValueText(QStringLiteral("—"));
    m_links->setObjectName(QStringLiteral("ChainLinks"));
    // Room in the adjusters: a long-travel swingarm or a stretched one has well over 200 mm.
    m_back = MillimetreBox(1000, this);
    m_forward = MillimetreBox(1000, this);
    layout->addRow(tr("チェーンサイズ(&S):"), m_size);
    layout->addRow(tr("ピッチ(&P):"), m_pitch);
    layout->addRow(tr("リンク数(&L):"), m_links);
    layout->addRow(tr("アジャスターの残り 後ろへ(&B):"), m_back);
    layout->addRow(tr("アジャスターの残り 前へ(&W):"), m_forward);
    Connect();
}

void ChainInputs::Connect() {
    connect(m_size, &QComboBox::currentIndexChanged, this, [this] { OnSizeChosen(); });
    for (KeptSpinBox* box : {m_pitch, m_back, m_forward})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!m_filling)
                emit Edited();
        });
    connect(m_links, &QSpinBox::valueChanged, this, [this] {
        if (!m_filling)
            emit Edited();
    });
}

// A size fixes the pitch; "pitch in mm" leaves the box to the rider. A size the rider picks
// replaces the file's size and pitch.
void ChainInputs::OnSizeChosen() {
    const int index = m_size->currentIndex();
    m_pitch->setEnabled(index == kPitchTyped);
    if (index >= kFirstSize) {
        const QSignalBlocker blocker(m_pitch);
        m_pitch->setValue(kChainSizes[index - kFirstSize].pitchMm);
    }
    if (!m_filling) {
        m_keptSize.reset();
        m_pitch->Release();
        emit Edited();
    }
}

void ChainInputs::Show(const std::optional<ChainExtras>& chain) {
    m_filling = true;
    const ChainExtras c = chain.value_or(ChainExtras{});
    int index = c.pitchMm ? kPitchTyped : kNoSize;
    for (int i = 0; i < int(kChainSizes.size()); ++i)
        if (c.size && *c.size == kChainSizes[i].name)
            index = kFirstSize + i;
    m_size->setCurrentIndex(index);
    OnSizeChosen();
    // A size this box does not list (or none) stays as the file has it.
    m_keptSize = c.size;
    if (index < kFirstSize || c.pitchMm)
        ShowOrClear(m_pitch, c.pitchMm);
    else
        m_pitch->Keep(m_pitch->minimum()); // the size's pitch is shown, the file gives none
    m_links->setValue(c.links.value_or(0));
    ShowOrClear(m_back, c.adjusterBackMm);
    ShowOrClear(m_forward, c.adjusterForwardMm);
    m_filling = false;
}

void ChainInputs::FitChain(int links, double axleMoveMm) {
    m_filling = true;
    m_links->setValue(links);
    // A room not given counts as none, as the grid takes it; it stays not given while the axle
    // does not move.
    if (axleMoveMm != 0) {
        m_back->ShowKept(std::max(0.0, Given(m_back).value_or(0) - axleMoveMm));
        m_forward->ShowKept(std::max(0.0, Given(m_forward).value_or(0) + axleMoveMm));
    }
    m_filling = false;
    emit Edited();
}

std::optional<ChainExtras> ChainInputs::Chain() const {
    ChainExtras chain;
    const int index = m_size->currentIndex();
    if (m_keptSize)
        chain.size = *m_keptSize;
    else if (index >= kFirstSize)
        chain.size = std::string(kChainSizes[index - kFirstSize].name);
    if (index != kNoSize || m_pitch->Keeping())
        chain.pitchMm = Given(m_pitch);
    if (m_links->value() > 0)
        chain.links = m_links->value();
    chain.adjusterBackMm = Given(m_back);
    chain.adjusterForwardMm = Given(m_forward);
    if (chain == ChainExtras{})
        return std::nullopt;
    return chain;
}
