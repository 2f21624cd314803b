#pragma once
// Translating windows with the current language: each form and component entry of the language file is
// applied to the widget (or action) whose objectName equals the entry's name, letter case ignored.
//
// The class name written in the file decides what is set, and the object must be of the matching Qt
// class, otherwise it is left alone:
//   TLabel, TTntLabel, TPanel             QLabel: text, tool tip
//   TCheckBox, TTntCheckBox               QCheckBox: text, tool tip
//   TButton, TTntButton, TTntBitBtn       QPushButton: text, tool tip
//   TSpeedButton, TToolButton             QToolButton: text, tool tip
//   TRadioButton, TTntRadioButton         QRadioButton: text, tool tip
//   TGroupBox, TTntGroupBox (any case)    QGroupBox: title, tool tip
//   TTabSheet, TTntTabSheet               a page of a QTabWidget: tab text, tab tool tip
//   TComboBox, TTntComboBox (any case)    QComboBox: items from the tab-separated caption, each with its
//                                         position as data; the index is kept when it still exists, else
//                                         item 0; no signal is emitted
//   TRadioGroup, TTntRadioGroup (any case) QGroupBox: title; its QRadioButton children take the
//                                         tab-separated items of the hint (buttons are added or hidden)
//   TMenuItem                             QAction: text, status tip
//   TVrLed                                any widget with a writable "text" property: text, tool tip
//   TLabeledEdit                          QLineEdit: text of the QLabel whose buddy it is, tool tip
// Every text is converted from the language's code page; an empty hint clears the tool tip.

#include "LanguageContext.h"

#include <QList>

class QObject;
class QWidget;

namespace qel::ui {

// Sets one component's texts. Returns false when the class name is unknown or does not fit the object.
bool applyComponentText(QObject* component, const QByteArray& className, const QByteArray& caption,
                        const QByteArray& hint, int codePage);

// Applies every form entry of language to the form among forms of that objectName, then each component
// entry to the first object of that name inside it. Forms and components not found are skipped.
void translateForms(const lang::Language& language, int codePage, const QList<QWidget*>& forms);

// Makes the language of that name current in context, translates forms and puts Qt's own texts in that
// language where Qt has a translation of it. Returns false (nothing changes) when no language has that name.
bool selectLanguage(lang::LanguageContext& context, const QString& name, const QList<QWidget*>& forms);
// The same on the program-wide table and all top-level widgets of the application.
bool selectLanguage(const QString& name);

} // namespace qel::ui
