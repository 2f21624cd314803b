/*
 * Checks how a language table is applied to live widgets: ui::selectLanguage looks up a language
 * by name in a LanguageContext and hands each entry to the widget with that name, while
 * ui::applyComponentText sets one widget's caption and hint when the entry's class fits the
 * widget, decoding bytes through the given code page. TestForm builds one widget of each kind,
 * named as the table in lithuanian() addresses them. The tests compare the form with its design
 * texts after a language is selected, refused or unknown.
 */
#include "LanguageApplier.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace qel;

// A widget with a text property and no other text API, as an LED with a caption is.
class TestLed : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    using QWidget::QWidget;
    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

private:
    QString m_text;
};

// The small test form: one widget of each kind, named as the language file addresses them.
struct TestForm
{
    // The form owns every widget and the action below it, through the layout or as their parent,
    // so dropping the pointer deletes them all.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    QLabel* label = nullptr;
    QLabel* mismatched = nullptr;
    QLabel* lowerCaseClass = nullptr;
    QCheckBox* check = nullptr;
    QPushButton* button = nullptr;
    QRadioButton* radio = nullptr;
    QGroupBox* group = nullptr;
    QTabWidget* tabs = nullptr;
    QWidget* tabPage = nullptr;
    QComboBox* comboHighIndex = nullptr;
    QComboBox* comboLowIndex = nullptr;
    QGroupBox* radioGroup = nullptr;
    QAction* menuItem = nullptr;
    TestLed* led = nullptr;
    QLineEdit* edit = nullptr;
    QLabel* editLabel = nullptr;

    TestForm()
    {
        form->setObjectName("Form1");
        form->setWindowTitle("Design");
        auto* layout = new QVBoxLayout(form.get());
        // Returns the widget with its own type, so each field keeps its exact class.
        auto add = [&](auto* widget, const char* name) {
            widget->setObjectName(name);
            layout->addWidget(widget);
            return widget;
        };
        label = add(new QLabel("Zone:"), "TntLabel1");
        mismatched = add(new QLabel("Mismatch"), "Label2");
        lowerCaseClass = add(new QLabel("Lower"), "Label3");
        check = add(new QCheckBox("Restore"), "TntCheckBox1");
        button = add(new QPushButton("Open"), "TntBitBtn3");
        radio = add(new QRadioButton("Pulse"), "TntRadioButton1");
        group = add(new QGroupBox("Input 1"), "TntGroupBox1");
        tabs = add(new QTabWidget, "PageControl1");
        // The named page is the second tab, so the entry for TabSheet1 must change tab 1 and leave
        // tab 0 as "First".
        tabPage = new QWidget;
        tabPage->setObjectName("TabSheet1");
        tabs->addTab(new QWidget, "First");
        tabs->addTab(tabPage, "Log");
        comboHighIndex = add(new QComboBox, "ComboBox1");
        comboHighIndex->addItems({"a", "b", "c", "d", "e"});
        comboHighIndex->setCurrentIndex(4);
        comboLowIndex = add(new QComboBox, "ComboBox2");
        comboLowIndex->addItems({"a", "b", "c", "d", "e"});
        comboLowIndex->setCurrentIndex(1);
        radioGroup = add(new QGroupBox("Comps for"), "RadioGroup3");
        auto* radioLayout = new QVBoxLayout(radioGroup);
        for (const char* text : {"QEL2", "QEL3"})
            radioLayout->addWidget(new QRadioButton(text, radioGroup));
        // The second of the two buttons starts checked, so the test can see that the check
        // survives when the group gets three items.
        radioGroup->findChildren<QRadioButton*>().at(1)->setChecked(true);
        // The action is parented to the form but is not in the layout; it can be found only by
        // name.
        menuItem = new QAction("Exit", form.get());
        menuItem->setObjectName("MenuExit");
        led = add(new TestLed, "VrLed1");
        editLabel = add(new QLabel("Phone"), "EditLabel");
        edit = add(new QLineEdit, "LabeledEdit1");
        // The buddy link lets the TLabeledEdit entry put its caption on this label and its hint on
        // the edit.
        editLabel->setBuddy(edit);
    }
};

// A Lithuanian language (charset 186) with one entry for each widget of the form; names in other
// letter case than the widgets' to show that names are compared ignoring it.
lang::Language lithuanian()
{
    lang::Language language{"Lithuanian", 186, 2, {}, {}, 1257, {}};
    // "form1" differs from "Form1" only in case, yet the form's title changes, so form names are
    // matched ignoring case.
    lang::Form form{"form1", "Langas \xE0", {}};
    form.components = {
        {"tntlabel1", "TTntLabel", "Zona \xE8:", "Zonos \xF0 pastaba"},
        {"Label2", "TCheckBox", "Not a check box", "x"},
        {"Label3", "ttntlabel", "Lower-case class", "x"},
        {"TntCheckBox1", "TTntCheckBox", "Atstatymas", ""},
        {"TntBitBtn3", "TTntBitBtn", "Atidaryti", "Vadovas"},
        {"TntRadioButton1", "TTntRadioButton", "Impulsas", "impulso pastaba"},
        {"TntGroupBox1", "tTnTgRoUpBoX", "\xC1\x65jimas 1", ""},
        {"TabSheet1", "TTntTabSheet", "\xDEurnalas", "Ry\xF0io \xFEurnalas"},
        {"ComboBox1", "TTntComboBox", "vienas\tdu\ttrys\t", ""},
        {"ComboBox2", "TComboBox", "vienas\t\ttrys", ""},
        {"RadioGroup3", "TTntRadioGroup", "Failas skirtas", "QEL2\tQEL3\tQEL4"},
        {"MenuExit", "TMenuItem", "I\xF0\x65iti",
         "U\xFE"
         "daryti program\xE0"},
        {"VrLed1", "TVrLed", "Ry\xF0ys", "LED"},
        {"LabeledEdit1", "TLabeledEdit", "Telefonas", "Tik skaitmenys"},
        {"NoSuchWidget", "TTntLabel", "ignored", ""},
    };
    // A form that no window has is skipped with no effect.
    language.forms = {form, lang::Form{"NoSuchForm", "ignored", {}}};
    return language;
}

class LanguageApplierTest : public QObject
{
    Q_OBJECT

private slots:
    void appliesEveryClassToItsWidget()
    {
        TestForm t;
        // The form is shown so that isVisible() tells whether a radio button added or hidden by
        // the applier is on screen.
        t.form->show();
        lang::LanguageContext context;
        // English sits at index 0 and Lithuanian at index 1, so a successful select leaves
        // currentLanguage() at 1.
        context.table() = {lang::Language{"English", 0, 0, {}, {}, 1250, {}}, lithuanian()};
        // Both counts stay at 0 even though the first box's index moves from 4 to 0, so the
        // rebuild is expected to raise no index change.
        QSignalSpy highSpy(t.comboHighIndex, &QComboBox::currentIndexChanged);
        QSignalSpy lowSpy(t.comboLowIndex, &QComboBox::currentIndexChanged);

        QVERIFY(ui::selectLanguage(context, QStringLiteral("Lithuanian"), {t.form.get()}));
        QCOMPARE(context.currentLanguage(), 1);

        QCOMPARE(t.form->windowTitle(), QStringLiteral("Langas ą"));
        QCOMPARE(t.label->text(), QStringLiteral("Zona č:"));
        QCOMPARE(t.label->toolTip(), QStringLiteral("Zonos š pastaba"));
        QCOMPARE(t.check->text(), QStringLiteral("Atstatymas"));
        QCOMPARE(t.check->toolTip(), QString()); // empty hint: no tool tip
        QCOMPARE(t.button->text(), QStringLiteral("Atidaryti"));
        QCOMPARE(t.button->toolTip(), QStringLiteral("Vadovas"));
        QCOMPARE(t.radio->text(), QStringLiteral("Impulsas"));
        QCOMPARE(t.group->title(), QStringLiteral("Įejimas 1"));
        QCOMPARE(t.tabs->tabText(1), QStringLiteral("Žurnalas"));
        QCOMPARE(t.tabs->tabToolTip(1), QStringLiteral("Ryšio žurnalas"));
        QCOMPARE(t.tabs->tabText(0), QStringLiteral("First"));
        QCOMPARE(t.menuItem->text(), QStringLiteral("Išeiti"));
        QCOMPARE(t.menuItem->statusTip(), QStringLiteral("Uždaryti programą"));
        QCOMPARE(t.led->text(), QStringLiteral("Ryšys"));
        QCOMPARE(t.editLabel->text(), QStringLiteral("Telefonas"));
        QCOMPARE(t.edit->toolTip(), QStringLiteral("Tik skaitmenys"));

        // A class that does not fit the widget, or is written in the wrong case, changes nothing.
        QCOMPARE(t.mismatched->text(), QStringLiteral("Mismatch"));
        QCOMPARE(t.lowerCaseClass->text(), QStringLiteral("Lower"));

        // Combo boxes: items from the caption with their position as data; index kept only if it exists.
        QCOMPARE(t.comboHighIndex->count(), 3);
        QCOMPARE(t.comboHighIndex->itemText(2), QStringLiteral("trys"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(t.comboHighIndex->itemData(i).toInt(), i);
        QCOMPARE(t.comboHighIndex->currentIndex(), 0);
        // "vienas\t\ttrys" keeps its empty middle item, so there are still three items and index 1
        // is kept.
        QCOMPARE(t.comboLowIndex->count(), 3);
        QCOMPARE(t.comboLowIndex->itemText(1), QString());
        QCOMPARE(t.comboLowIndex->currentIndex(), 1);
        QCOMPARE(highSpy.count(), 0);
        QCOMPARE(lowSpy.count(), 0);

        // Radio group: title and three items; the checked item stays checked.
        QCOMPARE(t.radioGroup->title(), QStringLiteral("Failas skirtas"));
        // Only direct children are counted, which are the buttons that belong to the group.
        const auto buttons = t.radioGroup->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons[2]->text(), QStringLiteral("QEL4"));
        QVERIFY(buttons[1]->isChecked());
        QVERIFY(buttons[2]->isVisible());
        // The click lands 5 pixels from the left edge, on the button's indicator, so a real toggle
        // is tested and not only the checked flag.
        QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(5, buttons[2]->height() / 2));
        QVERIFY(buttons[2]->isChecked());
        QVERIFY(!buttons[1]->isChecked());
    }

    void shorterItemListHidesSurplusRadioButtons()
    {
        TestForm t;
        t.form->show();
        // The arguments are widget, class, caption, hint and code page; for a radio group the hint
        // "only" is the item list, so one button shows and the second stays, hidden.
        QVERIFY(ui::applyComponentText(t.radioGroup, "TRadioGroup", "Mode", "only", 1250));
        const auto buttons = t.radioGroup->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->text(), QStringLiteral("only"));
        QVERIFY(buttons[0]->isVisible());
        QVERIFY(!buttons[1]->isVisible());
    }

    void unknownLanguageChangesNothing()
    {
        TestForm t;
        lang::LanguageContext context;
        context.table() = {lang::Language{"English", 0, 0, {}, {}, 1250, {}}, lithuanian()};
        // The name is matched with its case here: "lithuanian" is not found, so the call returns
        // false and nothing changes.
        QVERIFY(!ui::selectLanguage(context, QStringLiteral("lithuanian"), {t.form.get()}));
        QCOMPARE(context.currentLanguage(), 0);
        QCOMPARE(context.currentCodePage(), 1257);
        QCOMPARE(t.form->windowTitle(), QStringLiteral("Design"));
        QCOMPARE(t.label->text(), QStringLiteral("Zone:"));
        QCOMPARE(t.comboHighIndex->count(), 5);
    }

    void classesThatDoNotFitAreRefused()
    {
        TestForm t;
        // Each object is paired with a class that does not fit it, among them a class that does
        // not exist and one written in capitals.
        const struct
        {
            QObject* object;
            const char* className;
        } cases[] = {
            {t.label, "TCheckBox"},  {t.check, "TRadioButton"},  {t.button, "TToolButton"},
            {t.group, "TComboBox"},  {t.label, "TTabSheet"},     {t.edit, "TLabel"},
            {t.menuItem, "TButton"}, {t.label, "TUnknownClass"}, {t.comboHighIndex, "TRadioGroup"},
            {t.label, "TTNTLABEL"},
        };
        for (const auto& c : cases) {
            // Widgets with no "text" property give an empty string both before and after the call,
            // so the comparison still holds for them.
            const QString before = c.object->property("text").toString();
            QVERIFY2(!ui::applyComponentText(c.object, c.className, "changed", "tip", 1250), c.className);
            QCOMPARE(c.object->property("text").toString(), before);
        }
    }

    void textsFollowTheCodePage()
    {
        TestForm t;
        // The same byte gives a different letter under code page 1251 than under 1250, so the text
        // is decoded with the page passed in, not a fixed one.
        QVERIFY(ui::applyComponentText(t.label, "TLabel", "\xE0", "", 1251));
        QCOMPARE(t.label->text(), QStringLiteral("а"));
        QVERIFY(ui::applyComponentText(t.label, "TLabel", "\xE0", "", 1250));
        QCOMPARE(t.label->text(), QStringLiteral("ŕ"));
    }
};

QTEST_MAIN(LanguageApplierTest)
#include "LanguageApplierTest.moc"
