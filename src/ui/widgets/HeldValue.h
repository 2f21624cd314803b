#pragma once
// A value the module holds that a control does not offer (a spin's number beyond its range, a list index
// beyond its list, a text longer than its field or with characters the field refuses) is shown as it is,
// never as a neighbouring value: the spin widens its range, the list gains an entry naming the value, the
// edit takes the whole text. The control is drawn marked, with a hint, and the configuration keeps the
// value until the user changes the control; from then on the control's own range applies again. So the
// page, the summary and what is sent always say the same.
//
// Every function shows the value with the control's signals blocked; the control's offered range is the
// one it had when it was last shown a value within it.

#include <QString>
#include <QTime>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTimeEdit;
class QWidget;

namespace qel::ui::HeldValue {

void show(QSpinBox* spin, int value);
void show(QDoubleSpinBox* spin, double value);
void show(QTimeEdit* picker, const QTime& value);
// A picker whose offered maximum depends on other values: the new maximum applies to the next value shown
// within it.
void show(QTimeEdit* picker, const QTime& value, const QTime& offeredMaximum);
// index: the position in the list; beyond it (or negative) the list gains an entry naming the value,
// valueName or else the index.
void show(QComboBox* combo, int index, const QString& valueName = {});
// maxLength: what the field accepts from the keyboard (0: no limit).
void show(QLineEdit* edit, const QString& text, int maxLength);

// The control shows a value it does not offer.
bool isHeld(const QWidget* control);
// What the control's tool tip shows: while it is held, the held value's hint before its own.
QString hint(const QWidget* control);
// The entry the list gained for a value beyond it; the configuration takes no value from it.
bool isHeldEntry(const QComboBox* combo, int index);

} // namespace qel::ui::HeldValue
