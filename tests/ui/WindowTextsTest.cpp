// The shipped language file against the real loader window on an emulated module: every control that
// shows a text by design has its line in every language, every line reaches its control, and switching
// the language leaves no English behind.
#include "CodePage.h"
#include "LanguageContext.h"
#include "LanguageFileCheck.h"
#include "LanguageFileReader.h"
#include "Led.h"
#include "MainScreen.h"
#include "MainWindow.h"
#include "ModuleEmulator.h"
#include "ProgressDialog.h"
#include "VirtualHidBus.h"
#include "WizardPages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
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
        const bool blank = std::all_of(items.cbegin(), items.cend(), [](const QString& item) { return item.isEmpty(); });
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

const lang::tforma* findForm(const lang::tkalba& language, const QString& name)
{
    for (const lang::tforma& form : language.Forms) {
        if (QString::fromLatin1(form.Name).compare(name, Qt::CaseInsensitive) == 0)
            return &form;
    }
    return nullptr;
}

const lang::tkomponentas* findComponent(const lang::tforma& form, const QString& name)
{
    for (const lang::tkomponentas& component : form.Components) {
        if (QString::fromLatin1(component.Name).compare(name, Qt::CaseInsensitive) == 0)
            return &component;
    }
    return nullptr;
}

QString wide(const lang::tkalba& language, const QByteArray& text)
{
    return lang::ConvertToUnicode(text, lang::CharsetToCodePage(language.Charset));
}

// Controls whose text the window sets itself at run time (from phrases or from the module); they have no
// line in the language file.
QStringList runTimeTexts()
{
    QStringList names{
        QStringLiteral("TntLabel1"),          // module label: "No Module", phrase 25 or the module's name
        QStringLiteral("TntLabel59"),         // step list title: the caption of the work-mode button
        QStringLiteral("TntLabel4"),          // name of the loaded template
        QStringLiteral("TntBitBtn3"),         // manual button: phrase 140 and the manual's file name
        QStringLiteral("bufferedCountValue"), // module counters
        QStringLiteral("sentCountValue"),
        QStringLiteral("gprsBufferedCountValue"), // their copies on the GSM modem page
        QStringLiteral("gprsSentCountValue"),
        // Reporting protocols (by firmware, at connect) and transports: names of protocols in every language.
        QStringLiteral("ComboBox1"),
        QStringLiteral("ComboBox3"),
        QStringLiteral("TntComboBox3"),
        QStringLiteral("TntComboBox4"),
    };
    for (int n = 1; n <= 4; ++n)
        names << QStringLiteral("output%1Group").arg(n); // phrases 87, 88 by module class
    names << QStringLiteral("TntCheckBox2") << QStringLiteral("TntCheckBox4") << QStringLiteral("TntCheckBox11")
          << QStringLiteral("TntCheckBox14");
    for (const ui::WizardPageInfo& info : ui::WizardPages) {
        names << QString::fromLatin1(info.step);                            // step: its page's title phrase
        names << QString::fromLatin1(info.page) + QStringLiteral("Title");  // page title phrase
        names << QString::fromLatin1(info.page) + QStringLiteral("Cancel"); // phrase 73
    }
    return names;
}

// Lines whose text is a name or an abbreviation that stays the same in some language.
const QStringList SameInEveryLanguage = [] {
    QStringList names{
        QStringLiteral("TntRadioButton12"),    // "Magellan", an alarm panel
        QStringLiteral("kissOffUnitLabel"),    // "s", the symbol of the second in Lithuanian too
        QStringLiteral("apnLabel"),            // "APN:", the GSM term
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
    void switchingTheLanguageReachesEveryLine_data();
    void switchingTheLanguageReachesEveryLine();
    void theShippedFileChecksDone_data();
    void theShippedFileChecksDone();

private:
    void switchTo(const QString& language);
    QList<QWidget*> forms() const { return {window_.get(), window_->progress()}; }

    QTemporaryDir dir_;
    std::unique_ptr<emu::ModuleEmulator> emulator_;
    std::unique_ptr<ui::MainWindow> window_;
    QList<NamedText> designTexts_; // as built, before any language was applied
};

void WindowTextsTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    emulator_ = std::make_unique<emu::ModuleEmulator>(emu::EmulatorOptions{});
    ui::MainWindowOptions options;
    options.loader.writableDir = dir_.path();
    options.loader.settingsFile = dir_.filePath(QStringLiteral("Settings.ini"));
    options.languageFile = ShippedFile;
    options.cidFile = QStringLiteral(QEL_DATA_SOURCE_DIR "/CID_Descriptions.txt");
    options.manualsDir = dir_.filePath(QStringLiteral("Manuals"));
    options.language = QStringLiteral("English");
    options.programDir = dir_.path();
    window_ = std::make_unique<ui::MainWindow>(new VirtualHidBus(emulator_.get()), options);

    for (QWidget* form : forms()) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            const QString text = shownText(w);
            if (!w->objectName().isEmpty() && !text.isEmpty())
                designTexts_.append({form->objectName(), w->objectName(), text});
        }
    }
    QVERIFY(designTexts_.size() > 50);

    QSignalSpy readOut(&window_->controller(), &loader::LoaderController::readOutCompleted);
    window_->show();
    QVERIFY(readOut.wait(ReadOutTimeoutMs));
    QVERIFY(!lang::LanguageContext::instance().table().isEmpty());
}

void WindowTextsTest::cleanupTestCase()
{
    window_.reset();
    emulator_.reset();
}

void WindowTextsTest::switchTo(const QString& language)
{
    QComboBox* list = window_->mainScreen()->languageList();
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
    for (const NamedText& control : designTexts_) {
        // Digits and marks ("1", "3", "!") have nothing to translate.
        if (runTime.contains(control.name) || !hasLetters(control.text))
            continue;
        // The loader cuts longer names when it reads the file: no line could reach such a control.
        if (control.name.size() > lang::MaxNameLength) {
            tooLong << control.name;
            continue;
        }
        for (const lang::tkalba& language : lang::LanguageContext::instance().table()) {
            const lang::tforma* form = findForm(language, control.form);
            if (!form || !findComponent(*form, control.name))
                missing << QString::fromLatin1(language.Name) + QLatin1Char(' ') + control.form + QLatin1Char('.') +
                               control.name + QStringLiteral(" \"") + control.text + QLatin1Char('"');
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    QCOMPARE(tooLong, QStringList());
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

    const lang::TKalbos& table = lang::LanguageContext::instance().table();
    const lang::tkalba* chosen = nullptr;
    for (const lang::tkalba& l : table) {
        if (l.Name == language.toLatin1())
            chosen = &l;
    }
    QVERIFY(chosen);
    QVERIFY(chosen != &table.first() || language == QLatin1String("English"));
    const lang::tkalba& english = table.first();
    QCOMPARE(english.Name, QByteArray("English"));
    QCOMPARE(chosen->Forms.size(), english.Forms.size());

    QStringList wrong;
    for (const lang::tforma& form : chosen->Forms) {
        QWidget* window = nullptr;
        for (QWidget* candidate : forms()) {
            if (candidate->objectName().compare(QString::fromLatin1(form.Name), Qt::CaseInsensitive) == 0)
                window = candidate;
        }
        QVERIFY2(window, form.Name.constData());
        QVERIFY2(window->windowTitle().startsWith(wide(*chosen, form.Caption)), qPrintable(window->windowTitle()));
        const lang::tforma* englishForm = findForm(english, QString::fromLatin1(form.Name));
        QVERIFY(englishForm);
        for (const lang::tkomponentas& component : form.Components) {
            const QString name = QString::fromLatin1(component.Name);
            QWidget* control = findNamed(window, component.Name);
            if (!control) {
                wrong << name + QStringLiteral(": no such control");
                continue;
            }
            const QString shown = shownText(control);
            if (shown != wide(*chosen, component.Caption))
                wrong << name + QStringLiteral(" shows \"") + shown + QLatin1Char('"');
            const lang::tkomponentas* englishLine = findComponent(*englishForm, name);
            if (!englishLine)
                wrong << name + QStringLiteral(": no English line");
            else if (chosen != &english && !SameInEveryLanguage.contains(name) && hasLetters(shown) &&
                     shown == wide(english, englishLine->Caption))
                wrong << name + QStringLiteral(" is still English: ") + shown;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // The main window's caption carries the version after the translated title.
    QVERIFY(window_->windowTitle().endsWith(QLatin1String(ui::MainWindow::Version)));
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
    lang::TKalbos table;
    const lang::LanguageLoadResult loaded =
        lang::LoadLanguageFile(ShippedFile, table, static_cast<lang::ReaderVariant>(variant));
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QVERIFY(!table.isEmpty());
    QVERIFY(!table.first().Forms.isEmpty());
    QCOMPARE(lang::LanguageFileCheck(table), QStringList{QStringLiteral("Done")});
}

QTEST_MAIN(WindowTextsTest)
#include "WindowTextsTest.moc"
