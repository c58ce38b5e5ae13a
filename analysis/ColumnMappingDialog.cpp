#include "analysis/ColumnMappingDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "core/NumberFormat.h"
#include "core/VisibleText.h"
#include "ride/RideLogReader.h"

namespace {

constexpr int kPreviewLines = 200; // read again at every change: a few hundred lines are quick
constexpr int kShownLines = 8;
constexpr int kShownSamples = 10;

std::string Head(const std::string& bytes, int lines) {
    std::size_t at = 0;
    for (int i = 0; i < lines && at != std::string::npos; ++i) {
        at = bytes.find('\n', at);
        if (at != std::string::npos)
            ++at;
    }
    return at == std::string::npos ? bytes : bytes.substr(0, at);
}

QString Figure(double value, int decimals) {
    return std::isfinite(value) ? QString::fromStdString(FormatFixed(value, decimals))
                                : QStringLiteral("-");
}

const char kSeparators[] = {',', ';', '\t'};

// The log's lines as text, each made visible on its own (a control character as an escape), so
// the rider sees the lines as the file has them.
QString ShownLines(const std::string& head) {
    QStringList lines;
    std::size_t start = 0;
    while (start < head.size()) {
        std::size_t end = head.find('\n', start);
        if (end == std::string::npos)
            end = head.size();
        std::string line = head.substr(start, end - start);
        if (line.ends_with('\r'))
            line.pop_back();
        lines << QString::fromStdString(VisibleText(line));
        start = end + 1;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ColumnMappingDialog::ColumnMappingDialog(std::string bytes, std::string name,
                                         const ColumnMapping& start, QWidget* parent)
    : QDialog(parent), m_bytes(Head(bytes, kPreviewLines)), m_name(std::move(name)),
      m_preview(RideLogError{}) {
    setWindowTitle(tr("CSV の列の指定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("このファイルの形式はわかりませんでした。各値が何列目にあるかを指定してください。")));
    m_lines = new QPlainTextEdit;
    m_lines->setReadOnly(true);
    m_lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_lines->setPlainText(ShownLines(Head(m_bytes, kShownLines)));
    m_lines->setMaximumHeight(m_lines->fontMetrics().height() * (kShownLines + 2));
    layout->addWidget(m_lines);
    m_form = new QFormLayout;
    m_separator = new QComboBox;
    m_separator->addItems({tr("カンマ (,)"), tr("セミコロン (;)"), tr("タブ")});
    for (int i = 0; i < 3; ++i) {
        if (kSeparators[i] == start.separator)
            m_separator->setCurrentIndex(i);
    }
    m_form->addRow(tr("区切り(&S):"), m_separator);
    m_decimalComma = new QCheckBox(tr("小数点はカンマ(&D)"));
    m_decimalComma->setChecked(start.decimalComma);
    m_form->addRow(QString(), m_decimalComma);
    m_skip = new QSpinBox;
    m_skip->setRange(0, 1000);
    m_skip->setValue(int(start.skipLines));
    m_form->addRow(tr("データの前の行数(&K):"), m_skip);
    AddColumn(QStringLiteral("time"), tr("時刻 (秒) の列(&T):"), true, start.time);
    // Without a guess the speed starts in the column after the time's, never in the same one.
    AddColumn(QStringLiteral("speed"), tr("速度の列(&P):"), true,
              start.speed ? start.speed : std::optional<std::size_t>(start.time.value_or(0) + 1));
    m_speedUnit = new QComboBox;
    m_speedUnit->addItems(
        {QStringLiteral("km/h"), QStringLiteral("mph"), QStringLiteral("m/s"), tr("ノット")});
    m_speedUnit->setCurrentIndex(int(start.speedUnit));
    m_form->addRow(tr("速度の単位(&U):"), m_speedUnit);
    AddColumn(QStringLiteral("rpm"), tr("回転数の列(&R):"), false, start.rpm);
    AddColumn(QStringLiteral("lap"), tr("ラップの列(&L):"), false, start.lap);
    AddColumn(QStringLiteral("distance"), tr("距離 (m) の列(&I):"), false, start.distance);
    layout->addLayout(m_form);
    m_message = new QLabel;
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    m_table = new QTableWidget(0, 5);
    m_table->setHorizontalHeaderLabels(
        {tr("時刻 (s)"), tr("速度 (km/h)"), tr("回転数"), tr("ラップ"), tr("距離 (m)")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_separator, &QComboBox::currentIndexChanged, this, [this] { UpdatePreview(); });
    connect(m_decimalComma, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    connect(m_skip, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
    connect(m_speedUnit, &QComboBox::currentIndexChanged, this, [this] { UpdatePreview(); });
    UpdatePreview();
    resize(680, 720);
}

// A column box: counted from 1; 0 (なし) for a figure the log does not have.
QSpinBox* ColumnMappingDialog::AddColumn(const QString& name, const QString& label, bool needed,
                                         std::optional<std::size_t> value) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(needed ? 1 : 0, 1000);
    if (!needed)
        box->setSpecialValueText(tr("なし"));
    box->setValue(value ? int(*value) + 1 : (needed ? 1 : 0));
    m_form->addRow(label, box);
    connect(box, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
    return box;
}

QSpinBox* ColumnMappingDialog::ColumnBox(const QString& figure) const {
    return findChild<QSpinBox*>(figure);
}

ColumnMapping ColumnMappingDialog::Mapping() const {
    ColumnMapping mapping;
    mapping.separator = kSeparators[std::max(0, m_separator->currentIndex())];
    mapping.decimalComma = m_decimalComma->isChecked();
    mapping.skipLines = std::size_t(m_skip->value());
    const auto column = [this](const char* figure) -> std::optional<std::size_t> {
        const int value = ColumnBox(QString::fromLatin1(figure))->value();
        return value > 0 ? std::optional(std::size_t(value - 1)) : std::nullopt;
    };
    mapping.time = column("time");
    mapping.speed = column("speed");
    mapping.speedUnit = LogSpeedUnit(std::max(0, m_speedUnit->currentIndex()));
    mapping.rpm = column("rpm");
    mapping.lap = column("lap");
    mapping.distance = column("distance");
    return mapping;
}

void ColumnMappingDialog::UpdatePreview() {
    m_preview = ReadRideLog(m_bytes, m_name, {LogFormat::Csv, Mapping(), false});
    m_table->setRowCount(0);
    if (const auto* error = std::get_if<RideLogError>(&m_preview)) {
        m_message->setText(QString::fromStdString(VisibleText(error->message)));
        m_ok->setEnabled(false);
        return;
    }
    const RideLog& log = std::get<RideLog>(m_preview);
    m_message->setText(tr("最初の %1 行をこの指定で読んだ結果:").arg(kPreviewLines));
    m_ok->setEnabled(true);
    const int rows = std::min<int>(kShownSamples, int(log.samples.size()));
    m_table->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const RideSample& s = log.samples[std::size_t(r)];
        const QString texts[] = {Figure(s.timeS, 2), Figure(s.speedKmh, 1), Figure(s.rpm, 0),
                                 s.lap == kNoLap ? QStringLiteral("-") : QString::number(s.lap),
                                 Figure(s.distanceM, 1)};
        for (int c = 0; c < 5; ++c)
            m_table->setItem(r, c, new QTableWidgetItem(texts[c]));
    }
}
