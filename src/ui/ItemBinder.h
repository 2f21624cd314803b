#pragma once
// Binds single-valued configuration items to their controls, both ways: what the user changes goes into
// the model at once, and every change of the model (a read-out, a template, a rule) shows in the control,
// with the control's signals blocked while it is written. Texts pass the current language's code page at
// this boundary; a line edit refuses characters that code page cannot hold.

#include "ConfigItem.h"

#include <QList>
#include <QObject>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace qel::config {
class ConfigModel;
}

namespace qel::ui {

class ItemBinder : public QObject
{
    Q_OBJECT
public:
    explicit ItemBinder(config::ConfigModel* model, QObject* parent = nullptr);

    // Each control shows its item at once. A line edit takes the item's maximum length.
    void bind(QCheckBox* box, config::ConfigItem item);
    void bind(QLineEdit* edit, config::ConfigItem item);
    void bind(QSpinBox* spin, config::ConfigItem item);
    void bind(QDoubleSpinBox* spin, config::ConfigItem item);
    void bind(QComboBox* combo, config::ConfigItem item);

    // Every bound control from the model again (after a language switch: texts in the new code page).
    void refresh();

private:
    struct Binding
    {
        QWidget* control;
        config::ConfigItem item;
    };
    void add(QWidget* control, config::ConfigItem item);
    void show(const Binding& binding);
    void showItem(config::ConfigItem item);

    config::ConfigModel* m_model;
    QList<Binding> m_bindings;
};

} // namespace qel::ui
