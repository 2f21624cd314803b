/*
 * Keeps each bound control and the configuration model in step. bind records the control by item,
 * connects its change signal to the matching model setter, and shows the stored value at once.
 * Model itemChanged signals reach show, which writes the control through HeldValue or a signal
 * blocker, so the binder's own writes do not loop back into the model. Texts cross between the
 * model's code-page bytes and Unicode in show and commitText.
 */
#include "ItemBinder.h"

#include "CodePage.h"
#include "ConfigModel.h"
#include "HeldValue.h"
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

// Read on each use, so conversions follow a change of language.
int codePage()
{
    return lang::LanguageContext::instance().currentCodePage();
}

} // namespace

ItemBinder::ItemBinder(config::ConfigModel* model, QObject* parent) : QObject(parent), m_model(model)
{
    // show ignores items that have no bound control, so every model change can be routed here.
    connect(m_model, &config::ConfigModel::itemChanged, this, &ItemBinder::show);
}

void ItemBinder::bind(QLineEdit* edit, ConfigItem item)
{
    // Binding the item again replaces the stored control in the hash.
    m_controls.insert(int(item), edit);
    // Every change counts, not only the user's: a text set by code (an APN chosen by the search) is stored
    // too. The binder's own writes are blocked and do not come back.
    connect(edit, &QLineEdit::textChanged, this, [this, edit, item] { commitText(edit, item); });
    show(item);
}

void ItemBinder::bind(QCheckBox* box, ConfigItem item)
{
    m_controls.insert(int(item), box);
    // show writes the box under a signal blocker, so its own writes never reach this lambda.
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
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, item](int index) {
        // An index of -1 (an emptied list) and the held entry are not written, so the model keeps
        // the value it holds.
        if (index >= 0 && !HeldValue::isHeldEntry(combo, index))
            m_model->setNumber(item, index);
    });
    show(item);
}

int ItemBinder::bindChildren(QWidget* root)
{
    int bound = 0;
    for (const config::ConfigItemInfo& row : config::ConfigItems::all()) {
        // Rows with an empty control name have no control to look for.
        if (!*row.control)
            continue;
        // findChild searches every level below root; a missing control, or one of a type not
        // listed, is skipped and not counted.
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
    // Controls already destroyed leave a null QPointer, and show returns early for them.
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
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // The item table's length limit is passed on as the field's offered length.
        HeldValue::show(edit, lang::toUnicode(m_model->text(item), codePage()),
                        config::ConfigItems::info(item).maxLength);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        const QSignalBlocker blocker(box);
        box->setChecked(m_model->flag(item));
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        HeldValue::show(spin, m_model->number(item));
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(control)) {
        HeldValue::show(real, m_model->real(item));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // No value name is passed, so a held entry is named by the index number.
        HeldValue::show(combo, m_model->number(item));
    }
}

// A text the code page can hold is stored. Otherwise the stored text is shown again and the cursor
// moves back by how much longer the refused text was. For example, typing a character the page
// cannot hold after "abc" gives a 4-character text and a stored 3, so the cursor goes from 4 to 3.
void ItemBinder::commitText(QLineEdit* edit, ConfigItem item)
{
    if (const std::optional<QByteArray> encoded = lang::fromUnicode(edit->text(), codePage())) {
        m_model->setText(item, *encoded);
        return;
    }
    const int cursor = edit->cursorPosition();
    const int removed = int(edit->text().size() - lang::toUnicode(m_model->text(item), codePage()).size());
    // HeldValue::show blocks the edit's signals, so restoring the text does not call this method
    // again.
    show(item);
    // Both qMax calls keep the cursor from going negative, and a refused text shorter than the
    // stored one leaves the cursor where it was.
    edit->setCursorPosition(qMax(0, cursor - qMax(0, removed)));
}

} // namespace qel::ui
