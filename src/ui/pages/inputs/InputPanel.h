#pragma once
// One alarm input's group on the inputs page (six of them, built from a table of control names): the
// function list, the SMS text, the event panel with its element picker and custom-event fields, the
// parameters, the "SMS" preview label, the warning mark and, for input 6, the note label. It shows the
// input's editing state from the model and forwards the user's changes to the rules below the widgets.

#include "ConfigModel.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimeEdit;

namespace qel::ui {

class ElementPicker;
class CodePageValidator;

class InputPanel : public QGroupBox
{
    Q_OBJECT
public:
    // The control names of input 1 to 6, as the language file and the configuration address them.
    struct ControlNames
    {
        const char* function;
        const char* event;
        const char* contactType;
        const char* restore;
        const char* is24Hour;
        const char* smsText;
        const char* picker;
    };

    explicit InputPanel(int input, QWidget* parent = nullptr);
    void attach(config::ConfigModel* model, CodePageValidator* validator);

    // FillFunctionLists for this input: the function list and the event list for the work mode, each at
    // the model's choice.
    void fillLists();
    // Shows the input's state: values, the function's and the event's panels, the preview and the mark.
    void refresh();
    void updateWarning();
    // Texts built in code: the no-reaction unit label.
    void applyLanguage();

    ElementPicker* picker() const { return m_picker; }
    QComboBox* functionList() const { return m_function; }
    QComboBox* eventList() const { return m_event; }

signals:
    // The warning mark was clicked.
    void warningClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEventPanel(const ControlNames& names);
    void buildParameters(const ControlNames& names);
    void connectEdits();
    void onFunctionChosen(int index);
    void onEventChosen(int index);
    void showChosenEvent();
    // The custom event item is in the event list exactly while the input offers it.
    void offerCustomEvent();
    void fitEventList();
    void changeState(const std::function<void(config::InputState&)>& change);

    int m_input;
    config::ConfigModel* m_model = nullptr;
    QComboBox* m_function;
    QLineEdit* m_smsText;
    QLabel* m_warning;
    QWidget* m_eventPanel;   // event list and "Restore"
    QWidget* m_eventDetails; // element picker or custom-event fields, help mark, "SMS"
    QComboBox* m_event;
    QCheckBox* m_restore;
    ElementPicker* m_picker;
    QLabel* m_help;
    QLabel* m_smsLabel;
    QWidget* m_customPanel;
    QComboBox* m_qualifier;
    QLineEdit* m_eventCode;
    QSpinBox* m_group;
    QSpinBox* m_zone;
    QCheckBox* m_is24Hour;
    QWidget* m_parameters;
    QComboBox* m_contactType;
    QSpinBox* m_sensitivity;
    QTimeEdit* m_noReaction;
    QLabel* m_unitLabel;
    QLabel* m_note = nullptr;
};

} // namespace qel::ui
