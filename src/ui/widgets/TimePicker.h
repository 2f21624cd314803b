#pragma once
// The time pickers of the inputs and outputs pages: hours, minutes and seconds of a number of seconds, and
// the unit label beside them (phrases 83 ":" 84 ":" 85).

#include <QString>
#include <QTime>

class QTimeEdit;

namespace qel::ui::TimePicker {

QTime fromSeconds(int seconds);
int toSeconds(const QTime& time);
// "hour:min:sec" in the current language.
QString unitsCaption();
// An "HH:mm:ss" picker that reports only finished edits and arrow steps, so that a cap applies to the
// value the user meant rather than to each typed digit.
QTimeEdit* make(const QString& objectName);

} // namespace qel::ui::TimePicker
