/*
 * Helpers for time pickers that hold a count of seconds: conversion both ways, the
 * hours:minutes:seconds units caption from phrases, and a new picker shown as HH:mm:ss.
 */
#include "TimePicker.h"

#include "LanguageContext.h"

#include <QTimeEdit>

namespace qel::ui::TimePicker {

namespace {

constexpr int HoursPhrase = 83;
constexpr int MinutesPhrase = 84;
constexpr int SecondsPhrase = 85;

} // namespace

QTime fromSeconds(int seconds)
{
    // For example, 3725 gives 01:02:05, while 86400 or more gives an invalid QTime.
    return QTime(seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

int toSeconds(const QTime& time)
{
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

QString unitsCaption()
{
    const QString colon = QStringLiteral(":");
    return lang::GetWidePhrase(HoursPhrase) + colon + lang::GetWidePhrase(MinutesPhrase) + colon +
           lang::GetWidePhrase(SecondsPhrase);
}

QTimeEdit* make(const QString& objectName)
{
    auto* picker = new QTimeEdit;
    picker->setObjectName(objectName);
    picker->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // The value is reported only when editing ends, not on each keystroke.
    picker->setKeyboardTracking(false);
    return picker;
}

} // namespace qel::ui::TimePicker
