#pragma once
// Binds the editing controls of single-valued items to the configuration model, both ways: a user's edit
// goes into the model, a model change (read-out, template, rule) into the control. While it writes a
// control its signals are blocked, so page rules follow the model's change signals, never the control's.
// Texts are held by the model in the current language's code page and converted here, at the boundary.
// A value the control does not offer is shown as it is and kept until the user changes it (HeldValue).

#include "ConfigItem.h"

#include <QHash>
#include <QObject>
#include <QPointer>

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

// A new control for an item, named as the item table names the item's control.
template <typename Widget> Widget* itemControl(config::ConfigItem item)
{
    auto* widget = new Widget;
    widget->setObjectName(QString::fromLatin1(config::ConfigItems::info(item).control));
    return widget;
}

class ItemBinder : public QObject
{
    Q_OBJECT
public:
    explicit ItemBinder(config::ConfigModel* model, QObject* parent = nullptr);

    // A text item; the item's length limit becomes the edit's. A typed or pasted character the code page
    // cannot hold is refused: the edit returns to the stored text.
    void bind(QLineEdit* edit, config::ConfigItem item);
    void bind(QCheckBox* box, config::ConfigItem item);
    void bind(QSpinBox* spin, config::ConfigItem item);
    void bind(QDoubleSpinBox* spin, config::ConfigItem item);
    // The item is the combo's current index.
    void bind(QComboBox* combo, config::ConfigItem item);
    // Binds every control under root whose objectName the item table names. Returns how many were bound.
    int bindChildren(QWidget* root);

    // Shows the stored values again: after the code page changed, or after a combo's list was refilled.
    void refresh();
    void refresh(config::ConfigItem item);

private:
    void show(config::ConfigItem item);
    void commitText(QLineEdit* edit, config::ConfigItem item);

    config::ConfigModel* m_model;
    QHash<int, QPointer<QWidget>> m_controls; // by item
};

} // namespace qel::ui
