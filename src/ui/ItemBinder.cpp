/*
 * Keeps one control per configuration item and links the two in both directions. Each bind
 * connects the control's change signal to the matching model setter and then shows the model's
 * current value. Every itemChanged from the model calls show, which writes the control with its
 * signals blocked, so a model write never comes back to the model. Texts are decoded from, and
 * encoded to, the current language's code page. A text that cannot be encoded is reverted to the
 * model's value.
 */
#include "ItemBinder.h"

#include "CodePage.h"
#include "ConfigModel.h"
#include "LanguageContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace qel::ui {

using config::ConfigItem;

namespace {

int codePage()
{
    return lang::LanguageContext::instance().currentCodePage();
}

} // namespace

ItemBinder::ItemBinder(config::ConfigModel* model, QObject* parent) : QObject(parent), m_model(model)
{
    // itemChanged carries the item, which show uses to find its control.
    connect(m_model, &config::ConfigModel::itemChanged, this, &ItemBinder::show);
}

void ItemBinder::bind(QLineEdit* edit, ConfigItem item)
{
    m_controls.insert(int(item), edit);
    // A maximum length of zero or less leaves the edit's own limit in place.
    if (const int limit = config::ConfigItems::info(item).maxLength; limit > 0)
        edit->setMaxLength(limit);
    // Every change counts, not only the user's: a text set by code (an APN chosen by the search) is stored
    // too. The binder's own writes are blocked and do not come back.
    connect(edit, &QLineEdit::textChanged, this, [this, edit, item] { commitText(edit, item); });
    show(item);
}

void ItemBinder::bind(QCheckBox* box, ConfigItem item)
{
    m_controls.insert(int(item), box);
    connect(box, &QCheckBox::toggled, this, [this, item](bool on) { m_model->setFlag(item, on); });
    show(item);
}

void ItemBinder::bind(QSpinBox* spin, ConfigItem item)
{
    m_controls.insert(int(item), spin);
    connect(spin, &QSpinBox::valueChanged, this, [this, item](int value) { m_model->setNumber(item, value); });
    show(item);
}

void ItemBinder::bind(QDoubleSpinBox* spin, ConfigItem item)
{
    m_controls.insert(int(item), spin);
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this, item](double value) { m_model->setReal(item, value); });
    show(item);
}

void ItemBinder::bind(QComboBox* combo, ConfigItem item)
{
    m_controls.insert(int(item), combo);
    // An index of -1 means the combo has no current item, as when it is emptied, so nothing is
    // stored.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, item](int index) {
        if (index >= 0)
            m_model->setNumber(item, index);
    });
    show(item);
}

int ItemBinder::bindChildren(QWidget* root)
{
    int bound = 0;
    for (const config::ConfigItemInfo& row : config::ConfigItems::all()) {
        // Table rows with an empty control name have no control to look for.
        if (!*row.control)
            continue;
        // A name that matches no child, or matches a control of another type, is skipped and not
        // counted.
        auto* control = root->findChild<QWidget*>(QString::fromLatin1(row.control));
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            bind(edit, row.item);
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            bind(box, row.item);
        else if (auto* spin = qobject_cast<QSpinBox*>(control))
            bind(spin, row.item);
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(control))
            bind(real, row.item);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            bind(combo, row.item);
        else
            continue;
        ++bound;
    }
    return bound;
}

void ItemBinder::refresh()
{
    // Shows every bound item again, for example after the code page changes, so texts are decoded
    // anew.
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
        show(ConfigItem(it.key()));
}

void ItemBinder::refresh(ConfigItem item)
{
    show(item);
}

void ItemBinder::show(ConfigItem item)
{
    QWidget* control = m_controls.value(int(item));
    if (!control)
        return;
    // Without the blocker, each setter below would emit the change signal and write the value
    // straight back into the model.
    const QSignalBlocker blocker(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        const QString text = lang::ConvertToUnicode(m_model->text(item), codePage());
        // Writing the same text again would move the cursor of the edit being typed in.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setChecked(m_model->flag(item));
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        spin->setValue(m_model->number(item));
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(control)) {
        real->setValue(m_model->real(item));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int index = m_model->number(item);
        // An index the combo cannot show selects the first entry instead, for example 7 in a
        // three-item combo. The model keeps 7, because signals are blocked.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
    }
}

void ItemBinder::commitText(QLineEdit* edit, ConfigItem item)
{
    // A text that the code page can encode is stored as it is.
    if (const std::optional<QByteArray> encoded = lang::ConvertFromUnicode(edit->text(), codePage())) {
        m_model->setText(item, *encoded);
        return;
    }
    // Otherwise the edit goes back to the model's text, and the cursor moves back by the
    // characters that were refused. For example, with "abc" stored, typing one refused character
    // at position 1 leaves the text 4 long and the cursor at 2. removed is then 1, "abc" is shown
    // again and the cursor lands at 1.
    const int cursor = edit->cursorPosition();
    const int removed = int(edit->text().size() - lang::ConvertToUnicode(m_model->text(item), codePage()).size());
    show(item);
    edit->setCursorPosition(qMax(0, cursor - qMax(0, removed)));
}

} // namespace qel::ui
