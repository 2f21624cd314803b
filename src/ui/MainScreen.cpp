/*
 * Builds the Main Screen: a "QEL Type" group of work-mode radio buttons from ModeButtons, a grid
 * with the language list, manual and template name, the mode description, and a row of action
 * buttons. A click on a mode button only emits workModePressed. The screen changes its display
 * when showWorkMode is called, which checks that button, sets palette roles and fills the
 * description. m_modes is indexed by mode number, not display order. applyPhrases redraws the
 * texts taken from phrases after a language switch.
 */
#include "MainScreen.h"

#include "LanguageContext.h"
#include "NamedWidgets.h"
#include "PhraseNumbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qel::ui {

namespace {

// mode is the index into m_modes and the value workModePressed carries. descriptionPhrase is the
// phrase number shown for that mode.
struct ModeButton
{
    int mode;
    const char* name;
    const char* caption;
    int descriptionPhrase;
};

// In the order shown; "Alarm System" and "Magellan" are shown only while the module is in that mode.
constexpr ModeButton ModeButtons[] = {
    {0, "TntRadioButton10", "Communicator", lang::phrase::CommunicatorDescription},
    {2, "TntRadioButton11", "Advanced communicator", lang::phrase::AdvancedCommunicatorDescription},
    {1, "TntRadioButton9", "Alarm System", lang::phrase::AlarmSystemDescription},
    {3, "TntRadioButton12", "Magellan", lang::phrase::MagellanDescription},
};

// Returns null for a number with no entry, and showWorkMode then leaves everything as it was.
const ModeButton* modeButtonInfo(int mode)
{
    for (const ModeButton& b : ModeButtons) {
        if (b.mode == mode)
            return &b;
    }
    return nullptr;
}

// The chosen mode stands out as a field does, the others as buttons: palette roles, so that a dark theme
// shows them as readably as a light one.
constexpr QPalette::ColorRole SelectedModeBackground = QPalette::Base;
constexpr QPalette::ColorRole SelectedModeText = QPalette::Text;
constexpr QPalette::ColorRole OtherModeBackground = QPalette::Button;
constexpr QPalette::ColorRole OtherModeText = QPalette::ButtonText;

} // namespace

MainScreen::MainScreen(QWidget* parent)
    : QWidget(parent), m_language(new QComboBox), m_manualLabel(named<QLabel>("TntLabel96", "Manual")),
      m_manual(named<QPushButton>("TntBitBtn3", "Open")), m_description(new QPlainTextEdit),
      m_templateName(named<QLabel>("TntLabel4", "None")),
      m_loadTemplate(named<QPushButton>("TntButton27", "Load Template")),
      m_factoryDefault(named<QPushButton>("TntButton1911", "Set settings to factory default")),
      m_manualConfiguration(named<QPushButton>("manualConfigurationButton", "Manual Configuration")),
      m_compare(named<QPushButton>("compareTemplateButton", "Compare with Template")),
      m_history(named<QPushButton>("moduleHistoryButton", "Module History"))
{
    setObjectName(QStringLiteral("mainScreenSheet"));
    auto* modes = new QGroupBox(QStringLiteral("QEL Type"));
    modes->setObjectName(QStringLiteral("qelTypeGroup"));
    auto* modeLayout = new QVBoxLayout(modes);
    for (const ModeButton& b : ModeButtons) {
        auto* radio = new QRadioButton(QString::fromLatin1(b.caption));
        radio->setObjectName(QString::fromLatin1(b.name));
        // Without auto-fill the background role set in showWorkMode would not be painted.
        radio->setAutoFillBackground(true);
        // Stored by mode number: the second button shown, "Advanced communicator", is m_modes[2].
        m_modes[b.mode] = radio;
        modeLayout->addWidget(radio);
        // clicked is emitted on user activation, not on setChecked, so showWorkMode does not emit
        // it again.
        connect(radio, &QRadioButton::clicked, this, [this, mode = b.mode] { emit workModePressed(mode); });
    }
    // Modes 1 and 3 start hidden, and mode 1 is also disabled.
    m_modes[1]->hide();
    m_modes[1]->setEnabled(false);
    m_modes[3]->hide();

    m_language->setObjectName(QStringLiteral("ComboBox28"));
    m_description->setObjectName(QStringLiteral("TntMemo2"));
    m_description->setReadOnly(true);

    auto* settings = new QGridLayout;
    settings->addWidget(named<QLabel>("languageLabel", "Language"), 0, 0);
    settings->addWidget(m_language, 0, 1);
    settings->addWidget(m_manualLabel, 1, 0);
    settings->addWidget(m_manual, 1, 1);
    settings->addWidget(named<QLabel>("templateCaptionLabel", "Template:"), 2, 0);
    settings->addWidget(m_templateName, 2, 1);
    settings->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(modes);
    left->addLayout(settings);
    left->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(m_description, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_loadTemplate);
    buttons->addWidget(m_factoryDefault);
    buttons->addWidget(m_compare);
    buttons->addWidget(m_history);
    buttons->addStretch(1);
    buttons->addWidget(m_manualConfiguration);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    // Starts with mode 0 checked and described.
    showWorkMode(0);
}

void MainScreen::showWorkMode(int mode)
{
    const ModeButton* b = modeButtonInfo(mode);
    if (!b)
        return;
    // Every mode gets its check and both roles set, so a mode chosen before loses its highlight.
    for (int m = 0; m < int(m_modes.size()); ++m) {
        m_modes[m]->setChecked(m == mode);
        m_modes[m]->setBackgroundRole(m == mode ? SelectedModeBackground : OtherModeBackground);
        m_modes[m]->setForegroundRole(m == mode ? SelectedModeText : OtherModeText);
    }
    QString text = lang::widePhrase(b->descriptionPhrase);
    // A backslash in the phrase marks a line break: "a\b" shows as two lines.
    text.replace(QLatin1Char('\\'), QLatin1Char('\n'));
    m_description->setPlainText(text);
    // The description is announced as the mode it describes.
    m_description->setAccessibleName(m_modes[mode]->text());
}

void MainScreen::showTemplateName(const QString& fileName)
{
    m_templateFile = fileName;
    // An empty name shows the NoTemplate phrase, or "None" when the language has no such phrase.
    m_templateName->setText(fileName.isEmpty() ? lang::widePhraseOr(lang::phrase::NoTemplate, QStringLiteral("None"))
                                               : fileName);
}

void MainScreen::applyPhrases()
{
    // Calls showTemplateName again with the stored file name, so an empty name shows "None" in the
    // new language.
    showTemplateName(m_templateFile);
    // Buttons the language file's forms do not name take their captions from phrases.
    m_compare->setText(lang::widePhraseOr(lang::phrase::CompareButton, QStringLiteral("Compare with Template")));
    m_history->setText(lang::widePhraseOr(lang::phrase::HistoryButton, QStringLiteral("Module History")));
}

} // namespace qel::ui
