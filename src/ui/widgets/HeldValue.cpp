#include "HeldValue.h"

#include "CharacterFilter.h"
#include "FieldColours.h"
#include "LanguageContext.h"
#include "PhraseNumbers.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace qel::ui::HeldValue {

namespace {

// Properties the helper keeps on a control, so that pages need no state of their own for it.
constexpr char HeldProperty[] = "heldValue";
constexpr char WatchedProperty[] = "heldValueWatched";
constexpr char OfferedMinimum[] = "heldOfferedMinimum";
constexpr char OfferedMaximum[] = "heldOfferedMaximum";
constexpr char OfferedDecimals[] = "heldOfferedDecimals";
constexpr char OfferedMaxLength[] = "heldOfferedMaxLength";
constexpr char ShownValue[] = "heldShownValue";
constexpr char PlainPalette[] = "heldPlainPalette";

constexpr int HeldEntryRole = Qt::UserRole + 100;
constexpr int MaxShownDecimals = 6;

// Found by its name: the filter has no meta-object of its own to be looked up by.
constexpr char HintFilterName[] = "heldValueHintFilter";

// Shows the hint of a held value before the control's own hint; the language file's hints are set on the
// controls by name at any time, so the held hint is not stored in their tool tip.
class HintFilter : public QObject
{
public:
    explicit HintFilter(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(HintFilterName)); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* control = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::ToolTip || !control || !isHeld(control))
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint(control), control);
        return true;
    }
};

void mark(QWidget* control, bool held)
{
    if (held == isHeld(control))
        return;
    if (held) {
        if (!control->findChild<QObject*>(QLatin1String(HintFilterName), Qt::FindDirectChildrenOnly))
            control->installEventFilter(new HintFilter(control));
        control->setProperty(PlainPalette, control->palette());
        QPalette palette = control->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, HeldValueColour);
            palette.setColor(group, QPalette::Button, HeldValueColour);
        }
        control->setPalette(palette);
    } else {
        control->setPalette(control->property(PlainPalette).value<QPalette>());
    }
    control->setProperty(HeldProperty, held);
}

// The spins differ only in how they are asked and told their range and value.
void setSpinRange(QSpinBox* spin, int low, int high)
{
    spin->setRange(low, high);
}
void setSpinRange(QDoubleSpinBox* spin, double low, double high)
{
    spin->setRange(low, high);
}
void setSpinRange(QTimeEdit* picker, const QTime& low, const QTime& high)
{
    picker->setTimeRange(low, high);
}
void setSpinValue(QSpinBox* spin, int value)
{
    spin->setValue(value);
}
void setSpinValue(QDoubleSpinBox* spin, double value)
{
    spin->setValue(value);
}
void setSpinValue(QTimeEdit* picker, const QTime& value)
{
    picker->setTime(value);
}
int spinValue(const QSpinBox* spin)
{
    return spin->value();
}
double spinValue(const QDoubleSpinBox* spin)
{
    return spin->value();
}
QTime spinValue(const QTimeEdit* picker)
{
    return picker->time();
}

template <typename Value> Value offered(const QWidget* spin, const char* property)
{
    return spin->property(property).value<Value>();
}

// Once per control: the user's change ends the mark. A change to a value the control offers ends it at
// once; any other change ends it when the edit is finished, and the control's range then clamps it.
template <typename Spin, typename Owner, typename Value> void watchSpin(Spin* spin, void (Owner::*changed)(Value))
{
    if (spin->property(WatchedProperty).toBool())
        return;
    spin->setProperty(WatchedProperty, true);
    using Plain = std::decay_t<Value>;
    const auto restore = [spin] {
        mark(spin, false);
        if constexpr (std::is_same_v<Spin, QDoubleSpinBox>)
            spin->setDecimals(spin->property(OfferedDecimals).toInt());
        setSpinRange(spin, offered<Plain>(spin, OfferedMinimum), offered<Plain>(spin, OfferedMaximum));
    };
    QObject::connect(spin, changed, spin, [spin, restore](Value value) {
        if (isHeld(spin) && !(value < offered<Plain>(spin, OfferedMinimum)) &&
            !(offered<Plain>(spin, OfferedMaximum) < value))
            restore();
    });
    QObject::connect(spin, &QAbstractSpinBox::editingFinished, spin, [spin, restore] {
        if (isHeld(spin) && QVariant::fromValue(spinValue(spin)) != spin->property(ShownValue))
            restore();
    });
}

// Shows value on a spin whose offered range is [low, high]; outside it the range widens to hold it.
template <typename Spin, typename Value> void showInRange(Spin* spin, const Value& value, Value low, Value high)
{
    // The user's own step, coming back through the configuration, leaves the mark and the value it
    // started from as they are: the edit ends the mark when it is finished.
    if (isHeld(spin) && spinValue(spin) == value && offered<Value>(spin, OfferedMaximum) == high)
        return;
    const bool outside = value < low || high < value;
    spin->setProperty(OfferedMinimum, QVariant::fromValue(low));
    spin->setProperty(OfferedMaximum, QVariant::fromValue(high));
    spin->setProperty(ShownValue, QVariant::fromValue(value));
    setSpinRange(spin, std::min(low, value), std::max(high, value));
    setSpinValue(spin, value);
    mark(spin, outside);
}

// The range the spin offers: its own, or the one kept while it shows a value beyond it.
template <typename Value> std::pair<Value, Value> offeredRange(const QWidget* spin, Value minimum, Value maximum)
{
    if (!isHeld(spin))
        return {minimum, maximum};
    return {offered<Value>(spin, OfferedMinimum), offered<Value>(spin, OfferedMaximum)};
}

// The fewest decimals, from the spin's own on, that show value exactly.
int decimalsFor(double value, int offered)
{
    for (int decimals = offered; decimals < MaxShownDecimals; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        if (std::abs(std::round(value * scale) / scale - value) < 1e-9)
            return decimals;
    }
    return MaxShownDecimals;
}

void removeHeldEntry(QComboBox* combo)
{
    for (int i = combo->count() - 1; i >= 0; --i) {
        if (combo->itemData(i, HeldEntryRole).toBool())
            combo->removeItem(i);
    }
}

bool refused(const QLineEdit* edit, const QString& text)
{
    if (!characterFilterKeeps(edit, text))
        return true;
    const QValidator* validator = edit->validator();
    if (!validator)
        return false;
    QString copy = text;
    int position = 0;
    return validator->validate(copy, position) == QValidator::Invalid;
}

} // namespace

bool isHeld(const QWidget* control)
{
    return control->property(HeldProperty).toBool();
}

QString hint(const QWidget* control)
{
    if (!isHeld(control))
        return control->toolTip();
    const QString held = lang::widePhrase(lang::phrase::HeldValueHint);
    return control->toolTip().isEmpty() ? held : held + QLatin1Char('\n') + control->toolTip();
}

bool isHeldEntry(const QComboBox* combo, int index)
{
    return index >= 0 && combo->itemData(index, HeldEntryRole).toBool();
}

void show(QSpinBox* spin, int value)
{
    watchSpin(spin, &QSpinBox::valueChanged);
    const QSignalBlocker blocker(spin);
    const auto [low, high] = offeredRange(spin, spin->minimum(), spin->maximum());
    showInRange(spin, value, low, high);
}

void show(QDoubleSpinBox* spin, double value)
{
    watchSpin(spin, &QDoubleSpinBox::valueChanged);
    const QSignalBlocker blocker(spin);
    const auto [low, high] = offeredRange(spin, spin->minimum(), spin->maximum());
    const int offeredDecimals = isHeld(spin) ? spin->property(OfferedDecimals).toInt() : spin->decimals();
    const int decimals = decimalsFor(value, offeredDecimals);
    spin->setProperty(OfferedDecimals, offeredDecimals);
    spin->setDecimals(decimals);
    showInRange(spin, value, low, high);
    // More decimals than the spin offers is a value it does not offer either.
    if (decimals != offeredDecimals)
        mark(spin, true);
}

void show(QTimeEdit* picker, const QTime& value)
{
    show(picker, value, offeredRange(picker, picker->minimumTime(), picker->maximumTime()).second);
}

void show(QTimeEdit* picker, const QTime& value, const QTime& offeredMaximum)
{
    watchSpin(picker, &QTimeEdit::timeChanged);
    const QSignalBlocker blocker(picker);
    const QTime low = offeredRange(picker, picker->minimumTime(), picker->maximumTime()).first;
    showInRange(picker, value, low, offeredMaximum);
}

void show(QComboBox* combo, int index, const QString& valueName)
{
    if (!combo->property(WatchedProperty).toBool()) {
        combo->setProperty(WatchedProperty, true);
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int chosen) {
            if (isHeld(combo) && !isHeldEntry(combo, chosen)) {
                const QSignalBlocker blocker(combo);
                removeHeldEntry(combo);
                mark(combo, false);
            }
        });
    }
    const QSignalBlocker blocker(combo);
    removeHeldEntry(combo);
    // A list not filled yet offers nothing to compare with; its filling shows the value again.
    const bool outside = combo->count() > 0 && (index < 0 || index >= combo->count());
    if (outside) {
        const QString name = valueName.isEmpty() ? QString::number(index) : valueName;
        combo->addItem(lang::widePhrase(lang::phrase::HeldValueEntry) + QLatin1Char(' ') + name);
        combo->setItemData(combo->count() - 1, true, HeldEntryRole);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
    mark(combo, outside);
}

void show(QLineEdit* edit, const QString& text, int maxLength)
{
    const int own = isHeld(edit) ? edit->property(OfferedMaxLength).toInt() : edit->maxLength();
    const int offered = maxLength > 0 ? maxLength : own;
    edit->setProperty(OfferedMaxLength, offered);
    if (!edit->property(WatchedProperty).toBool()) {
        edit->setProperty(WatchedProperty, true);
        // A held text may only shrink back into the field's limit; once it fits and the field accepts it,
        // the field is as usual again.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
            if (!isHeld(edit))
                return;
            // The text as it stands: a character filter may already have changed what was typed.
            const QString now = edit->text();
            const int limit = edit->property(OfferedMaxLength).toInt();
            edit->setMaxLength(std::max(limit, int(now.size())));
            if (now.size() <= limit && !refused(edit, now))
                mark(edit, false);
        });
    }
    const QSignalBlocker blocker(edit);
    const bool outside = text.size() > offered || refused(edit, text);
    edit->setMaxLength(std::max(offered, int(text.size())));
    // Writing the same text again would move the cursor of the edit being typed in.
    if (edit->text() != text)
        edit->setText(text);
    if (!outside)
        edit->setMaxLength(offered);
    mark(edit, outside);
}

} // namespace qel::ui::HeldValue
