#pragma once
// The page of the phone numbers that may switch outputs from a distance: the grid of the first 32 entries
// of the output-control list (StringGrid2), the number edit, the four output check boxes (enabled for
// "Manual" outputs only), "Save" and "Delete". Entries 33 to 50 are not shown but kept.

#include "ConfigPage.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qel::ui {

class OutputControlGrid;

class OutputControlPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit OutputControlPage(QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    QLineEdit* numberEdit() const { return m_number; }
    QCheckBox* outputBox(int output) const { return m_outputs.at(output); }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* deleteButton() const { return m_delete; }

    void attach(const PageContext& context) override;
    void applyLanguage() override;
    void applyModuleClass() override;
    void pageEntered() override;

private:
    void loadSelectedRow();
    void enableOutputBoxes();
    void save();
    void remove();
    int selectedRow() const;

    QTableView* m_grid;
    OutputControlGrid* m_rows = nullptr;
    QLineEdit* m_number;
    std::array<QCheckBox*, 4> m_outputs{};
    QPushButton* m_save;
    QPushButton* m_delete;
};

} // namespace qel::ui
