#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <variant>

#include "ride/ColumnMapping.h"
#include "ride/RideLog.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// Where a CSV log of no known logger keeps its figures, as the rider says: the separator, a
// decimal comma, the lines before the data and the column of each figure (counted from 1, as a
// spreadsheet shows them). It starts from the guess (GuessColumnMapping) and shows, as the
// rider changes it, the log's first lines and the first samples read with it, or why none can be.
class ColumnMappingDialog : public QDialog {
    Q_OBJECT

public:
    ColumnMappingDialog(std::string bytes, std::string name, const ColumnMapping& start,
                        QWidget* parent = nullptr);

    ColumnMapping Mapping() const;
    // The log read with the mapping as the dialog holds it: what the preview shows.
    const std::variant<RideLog, RideLogError>& Preview() const { return m_preview; }

    QComboBox* SeparatorBox() const { return m_separator; }
    QCheckBox* DecimalCommaBox() const { return m_decimalComma; }
    QSpinBox* SkipBox() const { return m_skip; }
    QSpinBox* ColumnBox(const QString& figure) const;
    QComboBox* SpeedUnitBox() const { return m_speedUnit; }
    QPlainTextEdit* Lines() const { return m_lines; }
    QTableWidget* PreviewTable() const { return m_table; }
    QLabel* PreviewMessage() const { return m_message; }

private:
    QSpinBox* AddColumn(const QString& name, const QString& label, bool needed,
                        std::optional<std::size_t> value);
    void UpdatePreview();

    std::string m_bytes; // the log's first lines: enough to preview, quick to read again
    std::string m_name;
    std::variant<RideLog, RideLogError> m_preview;
    QComboBox* m_separator = nullptr;
    QCheckBox* m_decimalComma = nullptr;
    QSpinBox* m_skip = nullptr;
    QComboBox* m_speedUnit = nullptr;
    QPlainTextEdit* m_lines = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_message = nullptr;
    QFormLayout* m_form = nullptr;
    QPushButton* m_ok = nullptr;
};
