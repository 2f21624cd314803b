#pragma once
// One output's group on the outputs page (four of them, built from a table of control names): the function
// list, the output name (Alarm System mode), "Pulse" / "Biswitch" with the duration, "Siren confirmation"
// and "Inversion". It shows the output's editing state and forwards the user's changes; a function chosen
// here goes through the loader's rule, which may ask phrase 109.

#include "ConfigModel.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimeEdit;

namespace qel::loader {
class LoaderController;
}

namespace qel::ui {

class CodePageValidator;

class OutputPanel : public QGroupBox
{
    Q_OBJECT
public:
    struct ControlNames
    {
        const char* function;
        const char* duration;
        const char* name;
    };
    static constexpr int MaxNameLength = 16;

    explicit OutputPanel(int output, QWidget* parent = nullptr);
    void attach(config::ConfigModel* model, loader::LoaderController* controller, CodePageValidator* validator);

    // FillFunctionLists for this output: the functions of the work mode, at the model's choice.
    void fillLists();
    void refresh();
    // The caption by module class and the duration's unit label.
    void applyLanguage();

    QComboBox* functionList() const { return m_function; }
    QTimeEdit* duration() const { return m_duration; }

private:
    void connectEdits();
    void changeFlags(const std::function<void(config::OutputFlags&)>& change);

    int m_output;
    config::ConfigModel* m_model = nullptr;
    loader::LoaderController* m_controller = nullptr;
    QComboBox* m_function;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QRadioButton* m_pulse;
    QRadioButton* m_biswitch;
    QLabel* m_durationLabel;
    QTimeEdit* m_duration;
    QLabel* m_unitLabel;
    QCheckBox* m_siren;
    QCheckBox* m_inversion;
};

} // namespace qel::ui
