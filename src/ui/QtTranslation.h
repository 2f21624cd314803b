#pragma once
// Qt's own texts (the buttons, file, print and input boxes Qt builds) in the window's language: Qt's
// translation "qt_<locale>" (or "qtbase_<locale>") from Qt's translations folder, where the system has it
// (Debian's qt6-translations-l10n). A language without one leaves Qt's English; nothing is an error.

#include <QByteArray>
#include <QString>

namespace qel::ui {

// The locale of a language of the language file, by the language's name ("Russian" -> "ru"); empty for a
// name the table does not know.
QString qtLocaleOf(const QByteArray& languageName);

// Replaces the Qt translation installed before by the one of that language, looked up in folder (Qt's
// translations folder when empty). False when there is none: Qt then speaks English.
bool installQtTranslation(const QByteArray& languageName, const QString& folder = {});

// Qt tells the widgets of a switch by posted events; arriving while a box is open they would put Qt's words
// back on its buttons. A box that sets its own words delivers them first.
void deliverLanguageChange();

} // namespace qel::ui
