/*
 * Puts a language's translated captions and hints onto live Qt widgets. translateForms matches
 * each form of the language to a window by object name, ignoring case, and sets that window's
 * title. It then indexes the window's named children and hands each listed component to
 * applyComponentText. That function looks up the component's class name from the language file in
 * a table of handling kinds. It converts caption and hint from the code page and sets them in the
 * way that kind needs. selectLanguage switches the context's language, translates the given
 * windows and installs Qt's own translation for that language.
 */
#include "LanguageApplier.h"

#include "CodePage.h"
#include "CutField.h"
#include "QtTranslation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <array>

namespace qel::ui {

namespace {

// How a component's caption and hint are applied; several file classes share one kind.
enum class Target {
    Label,
    CheckBox,
    PushButton,
    ToolButton,
    RadioButton,
    GroupBox,
    TabPage,
    ComboBox,
    RadioGroup,
    MenuItem,
    Led,
    LabeledEdit,
};

struct ComponentClass
{
    const char* fileClass;
    bool anyCase; // compared with letter case ignored
    Target target;
};

// Maps class names as they appear in the language file to a handling kind.
constexpr std::array<ComponentClass, 23> ComponentClasses{{
    {"TToolButton", false, Target::ToolButton},
    {"TTntTabSheet", false, Target::TabPage},
    {"TSpeedButton", false, Target::ToolButton},
    {"TPanel", false, Target::Label},
    {"TGroupBox", false, Target::GroupBox},
    {"TLabel", false, Target::Label},
    {"TCheckBox", false, Target::CheckBox},
    {"TButton", false, Target::PushButton},
    {"TRadioButton", false, Target::RadioButton},
    {"TTntGroupBox", true, Target::GroupBox},
    {"TTntLabel", false, Target::Label},
    {"TTntCheckBox", false, Target::CheckBox},
    {"TTntButton", false, Target::PushButton},
    {"TTntBitBtn", false, Target::PushButton},
    {"TTntRadioButton", false, Target::RadioButton},
    {"TVrLed", false, Target::Led},
    {"TLabeledEdit", false, Target::LabeledEdit},
    {"TTabSheet", false, Target::TabPage},
    {"TMenuItem", false, Target::MenuItem},
    {"TComboBox", false, Target::ComboBox},
    {"TTntComboBox", true, Target::ComboBox},
    {"TRadioGroup", false, Target::RadioGroup},
    {"TTntRadioGroup", true, Target::RadioGroup},
}};

// An unknown class gives null, and applyComponentText then changes nothing and returns false.
const ComponentClass* findClass(const QByteArray& className)
{
    for (const auto& entry : ComponentClasses) {
        const Qt::CaseSensitivity cs = entry.anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (className.compare(entry.fileClass, cs) == 0)
            return &entry;
    }
    return nullptr;
}

// One item per tab-separated field of the text, for example "One\tTwo" gives two items.
QStringList splitItems(const QString& list)
{
    QString rest = list;
    QStringList items;
    while (!rest.isEmpty())
        items << lang::cutField(rest, u'\t');
    return items;
}

// A tab page's direct parent is usually not the QTabWidget, so ancestors are walked up to the
// first one found. If that one does not hold the page, the search stops with false.
bool setTabPage(QWidget* page, const QString& caption, const QString& hint)
{
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        if (!tabs)
            continue;
        const int index = tabs->indexOf(page);
        if (index < 0)
            return false;
        tabs->setTabText(index, caption);
        tabs->setTabToolTip(index, hint);
        return true;
    }
    return false;
}

void setComboItems(QComboBox* combo, const QString& caption)
{
    // Blocked so that clearing and refilling do not reach the model through a bound combo.
    const QSignalBlocker blocker(combo);
    const int remembered = combo->currentIndex();
    combo->clear();
    const QStringList items = splitItems(caption);
    // Each item's data is its position in the list.
    for (int i = 0; i < items.size(); ++i)
        combo->addItem(items[i], i);
    // The previous choice is kept while it still exists, otherwise the first item is chosen; with
    // 3 remembered and two new items, index 0 is shown.
    combo->setCurrentIndex(combo->count() < remembered + 1 ? 0 : remembered);
}

// For a radio group the caption becomes the title and the hint field carries the tab-separated
// button captions.
void setRadioGroupItems(QGroupBox* group, const QString& title, const QString& itemList)
{
    group->setTitle(title);
    const QStringList items = splitItems(itemList);
    QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // Missing buttons are created in the group and added to its layout when it has one.
    while (buttons.size() < items.size()) {
        auto* button = new QRadioButton(group);
        if (group->layout())
            group->layout()->addWidget(button);
        buttons << button;
    }
    // Surplus buttons are hidden rather than deleted: other code may hold them.
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (i < items.size())
            buttons[i]->setText(items[i]);
        buttons[i]->setVisible(i < items.size());
    }
}

// Any widget with a writable "text" property can serve here; without one nothing is set and false
// is returned.
bool setLedText(QWidget* widget, const QString& caption, const QString& hint)
{
    const QMetaObject* meta = widget->metaObject();
    const int index = meta->indexOfProperty("text");
    if (index < 0 || !meta->property(index).isWritable())
        return false;
    widget->setProperty("text", caption);
    widget->setToolTip(hint);
    return true;
}

// The hint goes on the edit itself. The caption goes on whichever label in the same window has the
// edit as its buddy, as pairLabelsWithFields sets up.
bool setLabeledEdit(QLineEdit* edit, const QString& caption, const QString& hint)
{
    edit->setToolTip(hint);
    for (QLabel* label : edit->window()->findChildren<QLabel*>()) {
        if (label->buddy() == edit) {
            label->setText(caption);
            return true;
        }
    }
    return true;
}

// Returns false when the object is not a W, which leaves the class table's choice unapplied.
template <typename W> bool setTextAndTip(QObject* component, const QString& caption, const QString& hint)
{
    auto* widget = qobject_cast<W*>(component);
    if (!widget)
        return false;
    widget->setText(caption);
    widget->setToolTip(hint);
    return true;
}

} // namespace

bool applyComponentText(QObject* component, const QByteArray& className, const QByteArray& caption,
                        const QByteArray& hint, int codePage)
{
    // A null component or an unknown class changes nothing.
    const ComponentClass* entry = component ? findClass(className) : nullptr;
    if (!entry)
        return false;
    // Both strings are decoded with the code page given by the caller.
    const QString text = lang::toUnicode(caption, codePage);
    const QString tip = lang::toUnicode(hint, codePage);
    auto* widget = qobject_cast<QWidget*>(component);

    // Each case returns false when the object is not of the Qt type its kind expects.
    switch (entry->target) {
    case Target::Label:
        return setTextAndTip<QLabel>(component, text, tip);
    case Target::CheckBox:
        return setTextAndTip<QCheckBox>(component, text, tip);
    case Target::PushButton:
        return setTextAndTip<QPushButton>(component, text, tip);
    case Target::ToolButton:
        return setTextAndTip<QToolButton>(component, text, tip);
    case Target::RadioButton:
        return setTextAndTip<QRadioButton>(component, text, tip);
    case Target::GroupBox:
        if (auto* group = qobject_cast<QGroupBox*>(component)) {
            group->setTitle(text);
            group->setToolTip(tip);
            return true;
        }
        return false;
    case Target::TabPage:
        return widget && setTabPage(widget, text, tip);
    case Target::ComboBox:
        if (auto* combo = qobject_cast<QComboBox*>(component)) {
            setComboItems(combo, text);
            return true;
        }
        return false;
    case Target::RadioGroup:
        if (auto* group = qobject_cast<QGroupBox*>(component)) {
            setRadioGroupItems(group, text, tip);
            return true;
        }
        return false;
    case Target::MenuItem:
        if (auto* action = qobject_cast<QAction*>(component)) {
            action->setText(text);
            action->setStatusTip(tip);
            return true;
        }
        return false;
    case Target::Led:
        return widget && setLedText(widget, text, tip);
    case Target::LabeledEdit:
        if (auto* edit = qobject_cast<QLineEdit*>(component))
            return setLabeledEdit(edit, text, tip);
        return false;
    }
    return false;
}

void translateForms(const lang::Language& language, int codePage, const QList<QWidget*>& forms)
{
    // Forms that match none of the given windows are skipped.
    for (const lang::Form& formEntry : language.forms) {
        const QString formName = QString::fromLatin1(formEntry.name);
        QWidget* form = nullptr;
        for (QWidget* candidate : forms) {
            if (candidate && candidate->objectName().compare(formName, Qt::CaseInsensitive) == 0) {
                form = candidate;
                break;
            }
        }
        if (!form)
            continue;
        form->setWindowTitle(lang::toUnicode(formEntry.caption, codePage));

        // Names are looked up case-insensitively; the first object of a name (depth first) wins.
        QHash<QString, QObject*> byName;
        for (QObject* object : form->findChildren<QObject*>()) {
            const QString key = object->objectName().toLower();
            // Unnamed objects cannot be listed in a language file, so they are left out.
            if (!key.isEmpty() && !byName.contains(key))
                byName.insert(key, object);
        }
        for (const lang::Component& entry : formEntry.components) {
            // The component's name is lowercased to match the keys, so the lookup ignores case.
            QObject* component = byName.value(QString::fromLatin1(entry.name).toLower());
            if (component)
                applyComponentText(component, entry.className, entry.caption, entry.hint, codePage);
        }
    }
}

// An unknown name returns false and leaves every window as it was.
bool selectLanguage(lang::LanguageContext& context, const QString& name, const QList<QWidget*>& forms)
{
    const lang::Language* language = context.selectLanguage(name);
    if (!language)
        return false;
    // The code page is read after the switch, so it is the new language's code page.
    translateForms(*language, context.currentCodePage(), forms);
    // Qt's own built-in texts follow the same language.
    installQtTranslation(language->name);
    return true;
}

bool selectLanguage(const QString& name)
{
    // Applies the language to every top-level window that exists at the moment of the call.
    return selectLanguage(lang::LanguageContext::instance(), name, QApplication::topLevelWidgets());
}

} // namespace qel::ui
