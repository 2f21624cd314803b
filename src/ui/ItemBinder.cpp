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
#include <QValidator>

namespace qel::ui {

namespace {

int codePage()
{
    return lang::LanguageContext::instance().currentCodePage();
}

// Refuses characters that the current code page has no byte for: such a text could not be stored.
class CodePageValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return lang::FirstUnencodable(input, codePage()) < 0 ? Acceptable : Invalid;
    }
};

} // namespace

ItemBinder::ItemBinder(config::ConfigModel* model, QObject* parent) : QObject(parent), m_model(model)
{
    connect(m_model, &config::ConfigModel::itemChanged, this, &ItemBinder::showItem);
    connect(m_model, &config::ConfigModel::updateFinished, this, &ItemBinder::refresh);
}

void ItemBinder::add(QWidget* control, config::ConfigItem item)
{
    m_bindings.append({control, item});
    show(m_bindings.last());
}

void ItemBinder::bind(QCheckBox* box, config::ConfigItem item)
{
    connect(box, &QCheckBox::toggled, this, [this, item](bool on) { m_model->setFlag(item, on); });
    add(box, item);
}

void ItemBinder::bind(QLineEdit* edit, config::ConfigItem item)
{
    const int maxLength = config::ConfigItems::info(item).maxLength;
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (!edit->validator())
        edit->setValidator(new CodePageValidator(edit));
    connect(edit, &QLineEdit::textEdited, this, [this, item](const QString& text) {
        if (const std::optional<QByteArray> bytes = lang::ConvertFromUnicode(text, codePage()))
            m_model->setText(item, *bytes);
    });
    add(edit, item);
}

void ItemBinder::bind(QSpinBox* spin, config::ConfigItem item)
{
    connect(spin, &QSpinBox::valueChanged, this, [this, item](int value) { m_model->setNumber(item, value); });
    add(spin, item);
}

void ItemBinder::bind(QDoubleSpinBox* spin, config::ConfigItem item)
{
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this, item](double value) { m_model->setReal(item, value); });
    add(spin, item);
}

void ItemBinder::bind(QComboBox* combo, config::ConfigItem item)
{
    connect(combo, &QComboBox::currentIndexChanged, this, [this, item](int index) {
        if (index >= 0)
            m_model->setNumber(item, index);
    });
    add(combo, item);
}

void ItemBinder::refresh()
{
    for (const Binding& binding : m_bindings)
        show(binding);
}

void ItemBinder::showItem(config::ConfigItem item)
{
    for (const Binding& binding : m_bindings) {
        if (binding.item == item)
            show(binding);
    }
}

void ItemBinder::show(const Binding& b)
{
    const QSignalBlocker blocker(b.control);
    if (auto* box = qobject_cast<QCheckBox*>(b.control)) {
        box->setChecked(m_model->flag(b.item));
    } else if (auto* edit = qobject_cast<QLineEdit*>(b.control)) {
        const QString text = lang::ConvertToUnicode(m_model->text(b.item), codePage());
        // Rewriting an unchanged text would move the caret of the field being typed in.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(b.control)) {
        spin->setValue(m_model->number(b.item));
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(b.control)) {
        real->setValue(m_model->real(b.item));
    } else if (auto* combo = qobject_cast<QComboBox*>(b.control)) {
        const int index = m_model->number(b.item);
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
    }
}

} // namespace qel::ui
