#pragma once
// The Main Screen: the work-mode buttons ("QEL Type"), the language list, the manual button, the
// description of the selected work mode, and "Load Template", "Set settings to factory default" and
// "Manual Configuration". It only shows and forwards; the main window decides.

#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qel::ui {

class MainScreen : public QWidget
{
    Q_OBJECT
public:
    explicit MainScreen(QWidget* parent = nullptr);

    // The radio button of a work mode (0 Communicator, 1 Alarm System, 2 Advanced communicator, 3 Magellan).
    QRadioButton* modeButton(int mode) const { return m_modes[mode]; }
    // Checks the mode's button, draws it white and the others light grey, and shows the mode's description.
    void showWorkMode(int mode);
    QComboBox* languageList() const { return m_language; }
    QLabel* manualLabel() const { return m_manualLabel; }
    QPushButton* manualButton() const { return m_manual; }
    QLabel* templateLabel() const { return m_templateName; }
    // Names the template loaded last; an empty name says that none was, in the current language.
    void showTemplateName(const QString& fileName);
    // Draws again the texts it takes from phrases, after a language switch.
    void applyPhrases();
    QPushButton* loadTemplateButton() const { return m_loadTemplate; }
    QPushButton* factoryDefaultButton() const { return m_factoryDefault; }
    QPushButton* manualConfigurationButton() const { return m_manualConfiguration; }
    // "Compare with Template" and "Module History", shown while a module is connected.
    QPushButton* compareButton() const { return m_compare; }
    QPushButton* historyButton() const { return m_history; }

signals:
    // A work-mode button was pressed (the mode it stands for); the main window asks and applies.
    void workModePressed(int mode);

private:
    std::array<QRadioButton*, 4> m_modes{};
    QComboBox* m_language;
    QLabel* m_manualLabel;
    QPushButton* m_manual;
    QPlainTextEdit* m_description;
    QLabel* m_templateName;
    QString m_templateFile;
    QPushButton* m_loadTemplate;
    QPushButton* m_factoryDefault;
    QPushButton* m_manualConfiguration;
    QPushButton* m_compare;
    QPushButton* m_history;
};

} // namespace qel::ui
