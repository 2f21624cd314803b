/*
 * Runs the loader's language switch on the main window. start reads the language table once, loads
 * the event descriptions into the model and fills the language list, then runs a first, forced
 * switch and warns when the settings file cannot be read. run saves the index of each combo in
 * KeptCombos, applies the language to the main window and the progress dialog, fixes the title,
 * stores the choice and redraws the captions built in code. It then restores the saved indices and
 * updates the manual button. m_storesChoice is the only state start and run share: start clears it
 * around its own call to run.
 */
#include "LanguageSwitch.h"

#include "CidDescriptionFile.h"
#include "CodePage.h"
#include "ConnectPrompt.h"
#include "FieldLabels.h"
#include "LanguageApplier.h"
#include "LanguageContext.h"
#include "LanguageFileReader.h"
#include "LoaderSettings.h"
#include "MainScreen.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "PhraseNumbers.h"
#include "ProgressDialog.h"
#include "QelVersion.h"
#include "TQEL2.h"
#include "WizardSheet.h"
#include "pages/ConfigPage.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace qel::ui {

namespace {

// The combo boxes whose item index a language switch keeps, in the order they are saved and restored.
constexpr const char* KeptCombos[] = {"Combobox4",  "Combobox2",  "Combobox1",  "Combobox3",  "Combobox5",
                                      "Combobox7",  "Combobox8",  "Combobox9",  "Combobox10", "Combobox11",
                                      "Combobox6",  "Combobox18", "Combobox19", "Combobox20", "Combobox21",
                                      "Combobox22", "Combobox24", "Combobox25", "Combobox26", "Combobox27"};

// Searches every descendant, not only direct children, and returns the first combo whose
// objectName matches with letter case ignored. It returns null when none does, and both callers
// then skip that name.
QComboBox* findCombo(QWidget* root, const char* name)
{
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        if (combo->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return combo;
    }
    return nullptr;
}

} // namespace

LanguageSwitch::LanguageSwitch(MainWindow& window) : m_window(window) {}

bool LanguageSwitch::start()
{
    const MainWindowOptions& options = m_window.options();
    auto& languages = lang::LanguageContext::instance();
    // The table is read only while it is empty, so a later start reuses the languages already
    // loaded.
    if (languages.table().isEmpty()) {
        const lang::LanguageLoadResult loaded = languages.load(options.languageFile, options.otherLanguageFiles);
        if (!loaded.ok) {
            // Returns without closing the window, unlike the event-description failure below.
            MessageDialog::show(&m_window, badLanguageFileText(loaded), MessageDialog::Error, MessageDialog::Ok);
            return false;
        }
    }
    const config::CidLoadResult cid = config::CidDescriptionFile::load(options.cidFile);
    if (!cid.ok()) {
        // Without the event table the inputs cannot be shown: the program ends after the message.
        MessageDialog::show(
            &m_window,
            lang::widePhrase(cid.fileMissing ? lang::phrase::CidFileMissing : lang::phrase::CidFileFaultyLine),
            MessageDialog::Error, MessageDialog::Ok);
        // A zero-delay timer closes the window from the event loop, after start has returned false
        // and the message has been dismissed.
        QTimer::singleShot(0, &m_window, &QWidget::close);
        return false;
    }
    m_window.model().setCidDescriptions(cid.descriptions);

    QComboBox* list = m_window.mainScreen()->languageList();
    list->clear();
    const TQEL2* link = m_window.controller().link();
    if (!link || !link->isConnected())
        m_window.showModuleLabel();
    for (const lang::Language& language : languages.table())
        list->addItem(lang::toUnicode(language.name, lang::codePageOfCharset(language.charset)));
    const config::LoaderSettings settings{config::SettingsFile(options.loader.settingsFile)};
    // A language named in the options wins over the one stored in the settings file.
    const QString wanted = !options.language.isEmpty()
                               ? options.language
                               : QString::fromLocal8Bit(settings.value(config::Setting::Language));
    // MatchFixedString compares the whole text with letter case ignored; findText gives -1 when no
    // item matches.
    list->setCurrentIndex(list->findText(wanted, Qt::MatchFixedString));
    // Cleared only when the options name the language, then set again, so later switches the user
    // makes are stored.
    m_storesChoice = options.language.isEmpty();
    // byUser false makes run apply the language even when its name equals the current one.
    run(false);
    m_storesChoice = true;
    // Unreadable settings leave the window on its defaults, and its choices are not stored: the user must know
    // why (the reader gives the defaults without a word).
    if (const std::optional<QString> why = settings.file().problem()) {
        const QString text = lang::widePhraseOr(lang::phrase::SettingsUnreadable,
                                                QStringLiteral("The settings file %1 cannot be read: %2. The "
                                                               "loader starts with its default settings and does "
                                                               "not change the file."));
        MessageDialog::show(&m_window, text.arg(QDir::toNativeSeparators(settings.file().path()), *why),
                            MessageDialog::Warning, MessageDialog::Ok);
    }
    return true;
}

// Picks the user's language the same way start does. Each matching table entry is made current
// through selectLanguage, so the last match decides which phrases widePhrase returns. With no
// match, the lambda gives describeBadLine an empty string for every phrase number.
QString LanguageSwitch::badLanguageFileText(const lang::LanguageLoadResult& loaded) const
{
    // The file format's own message stays first. What is wrong follows in the user's language when the file
    // held that language's phrases before its bad line, else in English.
    auto& languages = lang::LanguageContext::instance();
    const config::LoaderSettings settings{config::SettingsFile(m_window.options().loader.settingsFile)};
    const QString wanted = !m_window.options().language.isEmpty()
                               ? m_window.options().language
                               : QString::fromLocal8Bit(settings.value(config::Setting::Language));
    const lang::Language* user = nullptr;
    for (const lang::Language& language : languages.table()) {
        if (lang::toUnicode(language.name, lang::codePageOfCharset(language.charset))
                .compare(wanted, Qt::CaseInsensitive) == 0)
            user = languages.selectLanguage(language.name);
    }
    const QString detail = lang::describeBadLine(loaded, QDir::toNativeSeparators(m_window.options().languageFile),
                                                 [user](int n) { return user ? lang::widePhrase(n) : QString(); });
    // With no detail, the message is the reader's error alone.
    return detail.isEmpty() ? loaded.error : loaded.error + QLatin1Char('\n') + detail;
}

void LanguageSwitch::run(bool byUser)
{
    auto& languages = lang::LanguageContext::instance();
    QComboBox* list = m_window.mainScreen()->languageList();
    const lang::Language* current = languages.current();
    const QString currentName =
        current ? lang::toUnicode(current->name, lang::codePageOfCharset(current->charset)) : QString();
    // A user change to the language already current does nothing, so the kept indices and the
    // settings file are not touched.
    if (byUser && list->currentText() == currentName)
        return;

    QList<int> kept;
    // Holds one entry per name in KeptCombos, in the same order, with -1 for a combo that is not
    // found. The restore loop below pairs entries by position, e.g. kept[3] goes back to
    // "Combobox3".
    for (const char* name : KeptCombos) {
        QComboBox* combo = findCombo(&m_window, name);
        kept << (combo ? combo->currentIndex() : -1);
    }
    // Translates the main window and the progress dialog; the result is not checked.
    selectLanguage(languages, list->currentText(), {&m_window, m_window.progress()});
    // The version is appended only when the title does not already end with it, so repeated
    // switches add it once.
    if (!m_window.windowTitle().endsWith(QLatin1String(QEL_LOADER_VERSION)))
        m_window.setWindowTitle(m_window.windowTitle() + QLatin1String(QEL_LOADER_VERSION));
    const QString& settingsFile = m_window.options().loader.settingsFile;
    const config::LoaderSettings settings{config::SettingsFile(settingsFile)};
    QString why;
    // Stores the choice only while m_storesChoice is set and a settings file is named. A failed
    // write is only logged.
    if (m_storesChoice && !settingsFile.isEmpty() &&
        !settings.setValue(config::Setting::Language, list->currentText().toLocal8Bit(), &why))
        qWarning("the language is not stored: %s", qPrintable(why));
    m_window.showModuleLabel();
    applyCodeCaptions();
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (QComboBox* combo = findCombo(&m_window, KeptCombos[i]); combo && kept[i] >= 0)
            combo->setCurrentIndex(kept[i]);
    }
    // false: refreshes which manual is offered without opening it.
    showManualButton(false);
}

void LanguageSwitch::openManual()
{
    showManualButton(true);
}

// The descriptions are copied, translated through the current language's phrases and set back on
// the model. The wizard, main screen, prompt and each page then redraw their own phrases, and the
// work mode is applied again. Labels are paired and fields named after all texts are set, and the
// tab order comes last.
void LanguageSwitch::applyCodeCaptions()
{
    auto& languages = lang::LanguageContext::instance();
    config::ConfigModel& model = m_window.model();
    QList<config::CidDescription> descriptions = model.cidDescriptions();
    config::CidDescriptionFile::translate(descriptions, [&languages](int n) { return languages.phrase(n); });
    model.setCidDescriptions(descriptions);
    WizardSheet* wizard = m_window.wizard();
    wizard->applyPhrases();
    m_window.mainScreen()->applyPhrases();
    m_window.connectPrompt()->applyPhrases();
    for (const WizardPageInfo& info : WizardPages)
        wizard->page(info.index)->applyLanguage();
    m_window.applyWorkMode();
    pairLabelsWithFields(&m_window);
    nameLabelledFields(&m_window);
    wizard->orderTabStops();
}

// E.g. "Deutsch" in the list looks for "Deutsch.pdf" in manualsDir, then for "English.pdf". When
// neither exists, both the label and the button are hidden and nothing is opened.
void LanguageSwitch::showManualButton(bool open)
{
    MainScreen* screen = m_window.mainScreen();
    const QDir folder(m_window.options().manualsDir);
    QString name = screen->languageList()->currentText() + QStringLiteral(".pdf");
    if (!folder.exists(name))
        name = QStringLiteral("English.pdf");
    const bool exists = folder.exists(name);
    screen->manualLabel()->setVisible(exists);
    screen->manualButton()->setVisible(exists);
    if (!exists)
        return;
    screen->manualButton()->setText(lang::widePhrase(lang::phrase::OpenManual) + QLatin1Char(' ') + name);
    const QString path = QDir::toNativeSeparators(folder.absoluteFilePath(name));
    // Without a viewer (no xdg-open, no desktop's own opener) the click would do nothing at all.
    if (open && !m_window.options().openDocument(QUrl::fromLocalFile(folder.absoluteFilePath(name))))
        MessageDialog::show(&m_window,
                            lang::widePhraseOr(lang::phrase::NoManualViewer,
                                               QStringLiteral("%1 could not be opened: no program to show PDF files "
                                                              "was found. Open the file with a PDF viewer: %2"))
                                .arg(name, path),
                            MessageDialog::Warning, MessageDialog::Ok);
}

} // namespace qel::ui
