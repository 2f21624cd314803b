// The shipped language file against the real loader window on an emulated module: every control that
// shows a text by design has its line in every language, every line reaches its control, and switching
// the language leaves no English behind.
#include "CodePage.h"
#include "FileBox.h"
#include "LanguageContext.h"
#include "LanguageFileCheck.h"
#include "LanguageFileReader.h"
#include "Led.h"
#include "MainScreen.h"
#include "MainWindow.h"
#include "MessageDialog.h"
#include "ModuleEmulator.h"
#include "PhraseNumbers.h"
#include "ProgressDialog.h"
#include "QelVersion.h"
#include "QtTranslation.h"
#include "SummaryCaptions.h"
#include "TemplateActions.h"
#include "TemplateFile.h"
#include "TypedText.h"
#include "VirtualHidBus.h"
#include "WizardPages.h"
#include "WizardSheet.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace qel;

namespace {

const QString ShippedFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/comps.txt");
constexpr int ReadOutTimeoutMs = 30000;

// The text a control shows: a label's or button's text, a group's title, a tab page's tab text, a light's
// caption. Empty for controls that show no text of their own.
QString shownText(QWidget* w)
{
    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(w) >= 0)
            return tabs->tabText(tabs->indexOf(w));
    }
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    if (auto* led = qobject_cast<ui::Led*>(w))
        return led->text();
    // A list shows its items; the language file holds them tab-separated. A list filled from phrases only
    // when a language is chosen has no text of its own before.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        const bool blank =
            std::all_of(items.cbegin(), items.cend(), [](const QString& item) { return item.isEmpty(); });
        return blank ? QString() : items.join(QLatin1Char('\t'));
    }
    return {};
}

QWidget* findNamed(QWidget* form, const QByteArray& name)
{
    const QString wanted = QString::fromLatin1(name);
    if (form->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
        return form;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

const lang::Form* findForm(const lang::Language& language, const QString& name)
{
    for (const lang::Form& form : language.forms) {
        if (QString::fromLatin1(form.name).compare(name, Qt::CaseInsensitive) == 0)
            return &form;
    }
    return nullptr;
}

const lang::Component* findComponent(const lang::Form& form, const QString& name)
{
    for (const lang::Component& component : form.components) {
        if (QString::fromLatin1(component.name).compare(name, Qt::CaseInsensitive) == 0)
            return &component;
    }
    return nullptr;
}

QString wide(const lang::Language& language, const QByteArray& text)
{
    return lang::toUnicode(text, lang::codePageOfCharset(language.charset));
}

// Controls whose text the window sets itself at run time (from phrases or from the module); they have no
// line in the language file.
QStringList runTimeTexts()
{
    QStringList names{
        QStringLiteral("TntLabel1"),          // module label: "No Module", phrase NoModule or the module's name
        QStringLiteral("TntLabel59"),         // step list title: the caption of the work-mode button
        QStringLiteral("TntLabel4"),          // name of the loaded template
        QStringLiteral("TntBitBtn3"),         // manual button: phrase OpenManual and the manual's file name
        QStringLiteral("bufferedCountValue"), // module counters
        QStringLiteral("sentCountValue"),
        QStringLiteral("gprsBufferedCountValue"), // their copies on the GSM modem page
        QStringLiteral("gprsSentCountValue"),
        // Reporting protocols (by firmware, at connect) and transports: names of protocols in every language.
        QStringLiteral("ComboBox1"), QStringLiteral("ComboBox3"), QStringLiteral("TntComboBox3"),
        QStringLiteral("TntComboBox4"),
        // Controls made in code, captioned from phrases when the language is applied.
        QStringLiteral("productLabel"), QStringLiteral("newTemplateButton"), QStringLiteral("compareTemplateButton"),
        QStringLiteral("moduleHistoryButton"),
        QStringLiteral("productList"), // product strings
    };
    for (int n = 1; n <= 4; ++n)
        names << QStringLiteral("output%1Group").arg(n); // OpenCollectorOutput, RelayOutput by module class
    names << QStringLiteral("TntCheckBox2") << QStringLiteral("TntCheckBox4") << QStringLiteral("TntCheckBox11")
          << QStringLiteral("TntCheckBox14");
    for (const ui::WizardPageInfo& info : ui::WizardPages) {
        names << QString::fromLatin1(info.step);                            // step: its page's title phrase
        names << QString::fromLatin1(info.page) + QStringLiteral("Title");  // page title phrase
        names << QString::fromLatin1(info.page) + QStringLiteral("Cancel"); // phrase PageCancel
    }
    return names;
}

// Lines whose text is a name or an abbreviation that stays the same in some language.
const QStringList SameInEveryLanguage = [] {
    QStringList names{
        QStringLiteral("TntRadioButton12"), // "Magellan", an alarm panel
        QStringLiteral("kissOffUnitLabel"), // "s", the symbol of the second in Lithuanian too
        QStringLiteral("apnLabel"),         // "APN:", the GSM term
        QStringLiteral("apnSearchListLabel"),
    };
    for (int n = 1; n <= 6; ++n) { // "SMS" and "ms" are Lithuanian as well; Contact ID is "CID" everywhere
        names << QStringLiteral("input%1SmsLabel").arg(n) << QStringLiteral("input%1MsLabel").arg(n)
              << QStringLiteral("input%1CidLabel").arg(n);
    }
    return names;
}();

// Marks such as "!" and "?" have no words to translate.
bool hasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every text a widget shows to the user: its own text (shownText), its tool tip, its placeholder, and the
// column headers and items of a view.
QStringList everyText(QWidget* w)
{
    QStringList texts{shownText(w), w->toolTip()};
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        texts << edit->placeholderText();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        texts << edit->placeholderText();
    if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model()) {
        for (int i = 0; i < header->count(); ++i)
            texts << header->model()->headerData(i, header->orientation()).toString();
    }
    texts.removeIf([](const QString& text) { return !hasLetters(text); });
    return texts;
}

// The texts of a window and every widget in it, by widget.
QHash<QWidget*, QStringList> textsOf(QWidget* window)
{
    QHash<QWidget*, QStringList> texts;
    texts.insert(window, {window->windowTitle()});
    for (QWidget* w : window->findChildren<QWidget*>())
        texts.insert(w, everyText(w));
    return texts;
}

// Texts that stay the same in Russian: names of products, panels and protocols, and abbreviations (a list
// shows its items tab-separated).
bool sameInRussian(const QString& text)
{
    static const QStringList same{
        QStringLiteral("Magellan"), QStringLiteral("Android"), QStringLiteral("iPhone"), QStringLiteral("SMS"),
        QStringLiteral("APN:"),     QStringLiteral("CID:"),    QStringLiteral("E2"),     QStringLiteral("CSV IP"),
        QStringLiteral("Fibro"),    QStringLiteral("PGM"),     QStringLiteral("TCP"),    QStringLiteral("UDP"),
    };
    const QStringList parts = text.split(QLatin1Char('\t'));
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString& part) { return same.contains(part); });
}

// Widgets that show data, not words: the module's product and modem texts, the voice language the module
// holds, the language list (each language by its own name), a file box's folder; and the manual button,
// which is shown only with a manual and then named by a phrase and the manual's file.
const QStringList ShowsData{QStringLiteral("TntLabel1"),   QStringLiteral("modemTextPanel"),
                            QStringLiteral("TntLabel107"), QStringLiteral("ComboBox28"),
                            QStringLiteral("lookInCombo"), QStringLiteral("TntBitBtn3"),
                            QStringLiteral("productList")}; // product strings

// The texts of before that a widget still shows in after, other than those that stay the same.
QStringList keptTexts(const QHash<QWidget*, QStringList>& before, const QHash<QWidget*, QStringList>& after)
{
    QStringList kept;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (ShowsData.contains(it.key()->objectName()))
            continue;
        const QStringList now = after.value(it.key());
        for (const QString& text : it.value()) {
            if (now.contains(text) && !sameInRussian(text))
                kept << it.key()->metaObject()->className() + QStringLiteral(" ") + it.key()->objectName() +
                            QStringLiteral(": \"") + text + QLatin1Char('"');
        }
    }
    kept.removeDuplicates();
    return kept;
}

struct NamedText
{
    QString form;
    QString name;
    QString text;
};

} // namespace

class WindowTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyDesignTextHasItsLineInEveryLanguage();
    void everyDesignTextIsItsEnglishLine();
    void theSummarysDefaultsWithoutALineAreTheWindowsOwnTexts();
    void switchingTheLanguageReachesEveryLine_data();
    void switchingTheLanguageReachesEveryLine();
    void theShippedFileChecksDone_data();
    void theShippedFileChecksDone();
    void noTextOfTheWindowStaysEnglishInRussian();
    void thePasswordBoxSpeaksTheLanguage_data();
    void thePasswordBoxSpeaksTheLanguage();
    void theFileBoxesSpeakTheLanguage_data();
    void theFileBoxesSpeakTheLanguage();
    void aRefusedCharacterIsToldInTheLanguage();
    void templateErrorsAreToldInTheLanguage();
    void aMessageBoxRightAfterASwitchKeepsItsButtonsWords();
    void qtsOwnTextsFollowTheLanguageWhereQtHasThem();
    void theExamplesNameOutputsByTheOutputsPagesTerm();

private:
    void switchTo(const QString& language);
    QList<QWidget*> forms() const { return {m_window.get(), m_window->progress()}; }

    QTemporaryDir m_dir;
    std::unique_ptr<emu::ModuleEmulator> m_emulator;
    std::unique_ptr<ui::MainWindow> m_window;
    QList<NamedText> m_designTexts; // as built, before any language was applied
};

void WindowTextsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_emulator = std::make_unique<emu::ModuleEmulator>(emu::EmulatorOptions{});
    ui::MainWindowOptions options;
    options.loader.writableDir = m_dir.path();
    options.loader.settingsFile = m_dir.filePath(QStringLiteral("Settings.ini"));
    options.languageFile = ShippedFile;
    options.cidFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt");
    options.manualsDir = m_dir.filePath(QStringLiteral("Manuals"));
    options.language = QStringLiteral("English");
    options.programDir = m_dir.path();
    m_window = std::make_unique<ui::MainWindow>(new VirtualHidBus(m_emulator.get()), options);

    for (QWidget* form : forms()) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            const QString text = shownText(w);
            if (!w->objectName().isEmpty() && !text.isEmpty())
                m_designTexts.append({form->objectName(), w->objectName(), text});
        }
    }
    QVERIFY(m_designTexts.size() > 50);

    QSignalSpy readOut(&m_window->controller(), &loader::LoaderController::readOutCompleted);
    m_window->show();
    QVERIFY(readOut.wait(ReadOutTimeoutMs));
    QVERIFY(!lang::LanguageContext::instance().table().isEmpty());
}

void WindowTextsTest::cleanupTestCase()
{
    m_window.reset();
    m_emulator.reset();
}

void WindowTextsTest::switchTo(const QString& language)
{
    QComboBox* list = m_window->mainScreen()->languageList();
    const int index = list->findText(language);
    QVERIFY2(index >= 0, qPrintable(language));
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void WindowTextsTest::everyDesignTextHasItsLineInEveryLanguage()
{
    const QStringList runTime = runTimeTexts();
    QStringList missing;
    QStringList tooLong;
    for (const NamedText& control : m_designTexts) {
        // Digits and marks ("1", "3", "!") have nothing to translate.
        if (runTime.contains(control.name) || !hasLetters(control.text))
            continue;
        // The loader cuts longer names when it reads the file: no line could reach such a control.
        if (control.name.size() > lang::MaxNameLength) {
            tooLong << control.name;
            continue;
        }
        for (const lang::Language& language : lang::LanguageContext::instance().table()) {
            const lang::Form* form = findForm(language, control.form);
            if (!form || !findComponent(*form, control.name))
                missing << QString::fromLatin1(language.name) + QLatin1Char(' ') + control.form + QLatin1Char('.') +
                               control.name + QStringLiteral(" \"") + control.text + QLatin1Char('"');
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    QCOMPARE(tooLong, QStringList());
}

// A design text is what a control shows before the language file reaches it: the same words as its English
// line, so that the English of the window is written in one place (the language file's tables in tools/data)
// and a caption mended there cannot leave the old words in the page code.
void WindowTextsTest::everyDesignTextIsItsEnglishLine()
{
    // The Log page of service mode keeps the original's own design texts: the two testing buttons its
    // Lithuanian service texts, the save button "SaveLog" (the name the manual gives it).
    const QStringList serviceTexts{QStringLiteral("addTestNumberButton"), QStringLiteral("TntButton25"),
                                   QStringLiteral("saveLogButton")};
    const lang::Language& english = lang::LanguageContext::instance().table().first();
    QCOMPARE(english.name, QByteArray("English"));
    QStringList differing;
    int compared = 0;
    for (const NamedText& control : m_designTexts) {
        const lang::Form* form = findForm(english, control.form);
        const lang::Component* line = form ? findComponent(*form, control.name) : nullptr;
        if (!line || serviceTexts.contains(control.name))
            continue;
        ++compared;
        if (control.text != wide(english, line->caption))
            differing << control.form + QLatin1Char('.') + control.name + QStringLiteral(": \"") + control.text +
                             QStringLiteral("\" in the code, \"") + wide(english, line->caption) +
                             QStringLiteral("\" in the language file");
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
    QVERIFY(compared > 100);
}

// The summary's English defaults of the controls the window fills itself (they have no line in the language
// file) are the window's own English: the design texts of the output check boxes, and the receivers'
// protocols as the window lists them for a module that knows "Fibro" (the emulated 4005, read out).
void WindowTextsTest::theSummarysDefaultsWithoutALineAreTheWindowsOwnTexts()
{
    const lang::Form* form = findForm(lang::LanguageContext::instance().table().first(), QStringLiteral("TForm1"));
    QVERIFY(form);
    QStringList differing;
    int compared = 0;
    for (const config::SummaryCaptionDefault& row : config::summaryCaptionDefaults()) {
        const QString name = QString::fromLatin1(row.objectName);
        if (findComponent(*form, name))
            continue;
        QWidget* control = findNamed(m_window.get(), row.objectName);
        QVERIFY2(control, row.objectName);
        QString own = shownText(control);
        if (!qobject_cast<QComboBox*>(control)) {
            const auto design = std::find_if(m_designTexts.cbegin(), m_designTexts.cend(),
                                             [&name](const NamedText& text) { return text.name == name; });
            QVERIFY2(design != m_designTexts.cend(), row.objectName);
            own = design->text;
        }
        ++compared;
        if (own != QString::fromUtf8(row.english))
            differing << name + QStringLiteral(": \"") + own + QStringLiteral("\" in the window, \"") +
                             QString::fromUtf8(row.english) + QStringLiteral("\" in the summary's defaults");
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
    QVERIFY(compared > 0);
}

void WindowTextsTest::switchingTheLanguageReachesEveryLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("before");
    QTest::newRow("Russian") << QStringLiteral("Russian") << QStringLiteral("English");
    QTest::newRow("Lithuanian") << QStringLiteral("Lithuanian") << QStringLiteral("Russian");
    QTest::newRow("English again") << QStringLiteral("English") << QStringLiteral("Lithuanian");
}

// Each line of the language shows on its control (so the control exists under that name and the class
// fits it), and outside English no control keeps its English text.
void WindowTextsTest::switchingTheLanguageReachesEveryLine()
{
    QFETCH(QString, language);
    QFETCH(QString, before);
    switchTo(before);
    switchTo(language);

    const lang::LanguageList& table = lang::LanguageContext::instance().table();
    const lang::Language* chosen = nullptr;
    for (const lang::Language& l : table) {
        if (l.name == language.toLatin1())
            chosen = &l;
    }
    QVERIFY(chosen);
    QVERIFY(chosen != &table.first() || language == QLatin1String("English"));
    const lang::Language& english = table.first();
    QCOMPARE(english.name, QByteArray("English"));
    QCOMPARE(chosen->forms.size(), english.forms.size());

    QStringList wrong;
    for (const lang::Form& form : chosen->forms) {
        QWidget* window = nullptr;
        for (QWidget* candidate : forms()) {
            if (candidate->objectName().compare(QString::fromLatin1(form.name), Qt::CaseInsensitive) == 0)
                window = candidate;
        }
        QVERIFY2(window, form.name.constData());
        QVERIFY2(window->windowTitle().startsWith(wide(*chosen, form.caption)), qPrintable(window->windowTitle()));
        const lang::Form* englishForm = findForm(english, QString::fromLatin1(form.name));
        QVERIFY(englishForm);
        for (const lang::Component& component : form.components) {
            const QString name = QString::fromLatin1(component.name);
            QWidget* control = findNamed(window, component.name);
            if (!control) {
                wrong << name + QStringLiteral(": no such control");
                continue;
            }
            const QString shown = shownText(control);
            if (shown != wide(*chosen, component.caption))
                wrong << name + QStringLiteral(" shows \"") + shown + QLatin1Char('"');
            const lang::Component* englishLine = findComponent(*englishForm, name);
            if (!englishLine)
                wrong << name + QStringLiteral(": no English line");
            else if (chosen != &english && !SameInEveryLanguage.contains(name) && hasLetters(shown) &&
                     shown == wide(english, englishLine->caption))
                wrong << name + QStringLiteral(" is still English: ") + shown;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // The main window's caption carries the version after the translated title.
    QVERIFY(m_window->windowTitle().endsWith(QLatin1String(QEL_LOADER_VERSION)));
}

void WindowTextsTest::theShippedFileChecksDone_data()
{
    QTest::addColumn<int>("variant");
    QTest::newRow("loader") << int(lang::ReaderVariant::Loader);
    QTest::newRow("editor") << int(lang::ReaderVariant::Editor);
}

void WindowTextsTest::theShippedFileChecksDone()
{
    QFETCH(int, variant);
    lang::LanguageList table;
    const lang::LanguageLoadResult loaded =
        lang::loadLanguageFile(ShippedFile, table, static_cast<lang::ReaderVariant>(variant));
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QVERIFY(!table.isEmpty());
    QVERIFY(!table.first().forms.isEmpty());
    QCOMPARE(lang::checkLanguageTable(table), QStringList{QStringLiteral("Done")});
}

// The whole window, every page of it, in English and then in Russian: a text shown in both is English left
// in the Russian window (a literal the language file does not reach).
void WindowTextsTest::noTextOfTheWindowStaysEnglishInRussian()
{
    m_window->openConfiguration();
    for (const ui::WizardPageInfo& info : ui::WizardPages)
        m_window->wizard()->selectPage(info.index);
    switchTo(QStringLiteral("English"));
    QHash<QWidget*, QStringList> english;
    for (QWidget* form : forms())
        english.insert(textsOf(form));
    switchTo(QStringLiteral("Russian"));
    QHash<QWidget*, QStringList> russian;
    for (QWidget* form : forms())
        russian.insert(textsOf(form));
    const QStringList kept = keptTexts(english, russian);
    QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QLatin1Char('\n'))));
}

void WindowTextsTest::thePasswordBoxSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << QStringLiteral("Russian");
    QTest::newRow("Lithuanian") << QStringLiteral("Lithuanian");
}

// The box the module's USB password is asked in: title, prompt and both buttons from the language file.
void WindowTextsTest::thePasswordBoxSpeaksTheLanguage()
{
    QFETCH(QString, language);
    switchTo(language);
    QStringList shown;
    QTimer::singleShot(0, this, [&shown] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown << box->windowTitle() << box->labelText();
        for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons())
            shown << b->text();
        box->reject();
    });
    QVERIFY(!m_window->askPassword());
    using namespace lang::phrase;
    const QStringList wanted{lang::widePhrase(PasswordTitle), lang::widePhrase(PasswordPrompt),
                             lang::widePhrase(OkButton), lang::widePhrase(CancelButton)};
    QCOMPARE(shown.size(), wanted.size());
    for (const QString& text : wanted)
        QVERIFY2(!text.isEmpty() && shown.contains(text), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(!shown.contains(QStringLiteral("Enter QEL2 password")));
    QVERIFY(!shown.contains(QStringLiteral("Cancel")));
}

void WindowTextsTest::theFileBoxesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("filesPhrase");
    QTest::addColumn<int>("acceptPhrase");
    using namespace lang::phrase;
    for (const QString& language : {QStringLiteral("Russian"), QStringLiteral("Lithuanian")}) {
        QTest::addRow("%s open template", qPrintable(language))
            << language << int(ui::FileBox::Kind::Template) << int(QFileDialog::AcceptOpen) << TemplateFiles
            << OpenManual;
        QTest::addRow("%s save template", qPrintable(language))
            << language << int(ui::FileBox::Kind::Template) << int(QFileDialog::AcceptSave) << TemplateFiles
            << SaveButton;
        QTest::addRow("%s save PDF", qPrintable(language))
            << language << int(ui::FileBox::Kind::Pdf) << int(QFileDialog::AcceptSave) << PdfFiles << SaveButton;
    }
}

// The loader's file boxes name the kind of file, their labels and buttons in the window's language; with
// Qt's translation of the language installed, no English is left in the box at all.
void WindowTextsTest::theFileBoxesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(int, filesPhrase);
    QFETCH(int, acceptPhrase);
    const auto box = [&] {
        // In the window, as the loader opens it: a switch's news reach the window's children.
        auto made = std::make_unique<ui::FileBox>(m_window.get(), ui::FileBox::Kind(kind),
                                                  QFileDialog::AcceptMode(mode), m_dir.path());
        made->setOption(QFileDialog::DontUseNativeDialog);
        return made;
    };
    switchTo(QStringLiteral("English"));
    const auto english = box();
    const QHash<QWidget*, QStringList> englishTexts = textsOf(english.get());
    const QStringList englishWords{english->labelText(QFileDialog::Accept), english->nameFilters().first()};
    switchTo(language);
    const auto translated = box();
    // Shown, the box takes what the switch still has to tell the widgets.
    translated->show();
    QCoreApplication::processEvents();

    using namespace lang::phrase;
    QVERIFY(translated->nameFilters().first().startsWith(lang::widePhrase(filesPhrase) + QStringLiteral(" (*.")));
    QCOMPARE(translated->labelText(QFileDialog::Accept), lang::widePhrase(acceptPhrase));
    QCOMPARE(translated->labelText(QFileDialog::Reject), lang::widePhrase(CancelButton));
    QCOMPARE(translated->labelText(QFileDialog::LookIn), lang::widePhrase(FileBoxLookIn));
    QCOMPARE(translated->labelText(QFileDialog::FileName), lang::widePhrase(FileBoxFileName));
    QCOMPARE(translated->labelText(QFileDialog::FileType), lang::widePhrase(FileBoxFileType));
    for (const QString& text : {translated->labelText(QFileDialog::Accept), translated->nameFilters().first()})
        QVERIFY2(!englishWords.contains(text), qPrintable(text));

    if (!ui::installQtTranslation(language.toLatin1()))
        return; // Qt has no translation of this language here: its own words in the box stay English
    // The two boxes are separate widgets: compare their texts by the widgets' place in the box.
    QHash<QWidget*, QStringList> englishByPlace;
    QHash<QWidget*, QStringList> translatedByPlace;
    const QList<QWidget*> englishWidgets = english->findChildren<QWidget*>();
    const QList<QWidget*> translatedWidgets = translated->findChildren<QWidget*>();
    QCOMPARE(englishWidgets.size(), translatedWidgets.size());
    for (qsizetype i = 0; i < englishWidgets.size(); ++i) {
        englishByPlace.insert(translatedWidgets[i], englishTexts.value(englishWidgets[i]));
        translatedByPlace.insert(translatedWidgets[i], everyText(translatedWidgets[i]));
    }
    const QStringList kept = keptTexts(englishByPlace, translatedByPlace);
    QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QLatin1Char('\n'))));
}

// Qt tells the widgets of a language switch by posted events; a box opened before they arrived must still
// show the buttons' words of the new language, not Qt's.
void WindowTextsTest::aMessageBoxRightAfterASwitchKeepsItsButtonsWords()
{
    switchTo(QStringLiteral("Russian"));
    switchTo(QStringLiteral("Lithuanian"));
    QStringList shown;
    QTimer::singleShot(0, this, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QAbstractButton* b : box->buttons())
            shown << b->text();
        box->button(QMessageBox::Ok)->click();
    });
    ui::MessageDialog::resetHistory();
    QCOMPARE(ui::MessageDialog::show(m_window.get(), QStringLiteral("?"), ui::MessageDialog::Confirmation,
                                     ui::MessageDialog::Yes | ui::MessageDialog::No | ui::MessageDialog::Ok),
             int(ui::MessageDialog::ResultOk));
    using namespace lang::phrase;
    for (int phrase : {YesButton, NoButton, OkButton})
        QVERIFY2(shown.contains(lang::widePhrase(phrase)), qPrintable(shown.join(QLatin1Char('|'))));
}

// A template that cannot be saved, and one that names a language the file does not hold, are told in the
// window's language.
void WindowTextsTest::templateErrorsAreToldInTheLanguage()
{
    switchTo(QStringLiteral("Russian"));
    using ui::MessageDialog;
    MessageDialog::resetHistory();
    // A file where the folder should be.
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString nowhere = m_dir.filePath(QStringLiteral("blocker/t.tpl"));
    MessageDialog::setNextAnswer(MessageDialog::ResultOk);
    QVERIFY(!m_window->templateActions().save(nowhere));
    QCOMPARE(MessageDialog::shownCount(), 1);
    QVERIFY2(MessageDialog::lastText().startsWith(lang::widePhrase(lang::phrase::TemplateNotSaved) + QLatin1Char(' ') +
                                                  QDir::toNativeSeparators(nowhere)),
             qPrintable(MessageDialog::lastText()));

    const QString klingon = m_dir.filePath(QStringLiteral("klingon.tpl"));
    QVERIFY(config::TemplateFile::save(klingon, config::ConfigModel(), "Klingon",
                                       ui::MainWindowOptions().templatePassPhrase));
    MessageDialog::setNextAnswer(MessageDialog::ResultOk);
    m_window->templateActions().load(klingon);
    QCOMPARE(MessageDialog::shownCount(), 2);
    QCOMPARE(MessageDialog::lastText(),
             lang::widePhrase(lang::phrase::TemplateLanguageMissing).arg(QStringLiteral("Klingon")));
    QVERIFY(!MessageDialog::lastText().contains(QStringLiteral("Couldn't find")));
    // The Main Screen names the file it tried; the other tests expect no template named.
    m_window->mainScreen()->showTemplateName({});
}

// A character the Russian code page cannot hold is refused with the reason in Russian.
void WindowTextsTest::aRefusedCharacterIsToldInTheLanguage()
{
    switchTo(QStringLiteral("Russian"));
    const lang::TypedText typed = lang::encodeTypedText(QStringLiteral("Zona \u0105"));
    QVERIFY(!typed.bytes);
    QCOMPARE(typed.refusal, lang::widePhrase(lang::phrase::CharacterRefused)
                                .arg(QStringLiteral("\u0105"), QStringLiteral("0105"), QStringLiteral("1251")));
    QVERIFY(!typed.refusal.contains(QStringLiteral("cannot be stored")));
}

// Qt's own words (the buttons of its boxes) follow the language where the system has Qt's translation
// of it, and go back to English with English; a language without one leaves English and is no error.
void WindowTextsTest::qtsOwnTextsFollowTheLanguageWhereQtHasThem()
{
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    QCOMPARE(ui::qtLocaleOf("Russian"), QStringLiteral("ru"));
    QCOMPARE(ui::qtLocaleOf("LITHUANIAN"), QStringLiteral("lt"));
    QCOMPARE(ui::qtLocaleOf("Klingon"), QString());

    // A folder without Qt's translations: English, no error.
    QVERIFY(!ui::installQtTranslation("Russian", m_dir.path()));
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));

    switchTo(QStringLiteral("Russian"));
    if (!ui::installQtTranslation("Russian"))
        QSKIP("Qt's Russian translation is not installed (qt6-translations-l10n)");
    switchTo(QStringLiteral("English"));
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
    switchTo(QStringLiteral("Russian"));
    QCOMPARE(qtCancel(), QStringLiteral("Отмена"));
    switchTo(QStringLiteral("English"));
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
}

// The examples of output control on the users page call the toggling output function by the word the
// Outputs page gives it, in every language.
void WindowTextsTest::theExamplesNameOutputsByTheOutputsPagesTerm()
{
    for (const lang::Language& language : lang::LanguageContext::instance().table()) {
        const lang::Form* form = findForm(language, QStringLiteral("TForm1"));
        QVERIFY(form);
        const lang::Component* biswitch = findComponent(*form, QStringLiteral("output1BiswitchButton"));
        QVERIFY(biswitch);
        const QString term = wide(language, biswitch->caption);
        QString examples;
        for (int n = 0; n < lang::phrase::OutputControlExampleLines; ++n)
            examples += wide(language, language.phrases.value(lang::phrase::OutputControlExamples + n - 1).text);
        QVERIFY2(examples.contains(term, Qt::CaseInsensitive),
                 qPrintable(QString::fromLatin1(language.name) + QStringLiteral(": ") + term));
    }
}

QTEST_MAIN(WindowTextsTest)
#include "WindowTextsTest.moc"
