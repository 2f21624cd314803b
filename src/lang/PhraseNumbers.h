#pragma once
// Numbers of the language file's phrases that the program uses by number: messages, questions and the
// default texts it writes to a module. The language file gives each its words in every language.
// (The default names of the five name lists are described with the lists, protocol/NameLists.h.)

namespace qel::lang::phrase {

// Default texts written to a module.
inline constexpr int SmsPhraseDefaults = 1;        // SMS phrases 0 to 14: phrases 1 to 15
inline constexpr int LaterSmsPhraseDefaults = 143; // SMS phrases 15 to 18: phrases 143 to 146
inline constexpr int AdditionalSmsText0 = 16;      // default of additional SMS text 0
inline constexpr int AdditionalSmsText1 = 17;      // default of additional SMS text 1
inline constexpr int Input = 23;                   // "Input", followed by the input's number, in input SMS texts

// The message box: captions by kind, button captions.
inline constexpr int ErrorCaption = 26;
inline constexpr int InformationCaption = 27;
inline constexpr int ConfirmationCaption = 28;
inline constexpr int WarningCaption = 29;
inline constexpr int YesButton = 30;
inline constexpr int NoButton = 31;
inline constexpr int CancelButton = 32;
// The configuration pages' Cancel.
inline constexpr int PageCancel = 73;
// The manual button: the phrase, a blank and the manual's file name.
inline constexpr int OpenManual = 140;

// Questions.
inline constexpr int FactoryResetQuestion = 24;
// Saving a template over an existing file: the phrase, the file name, the end phrase.
inline constexpr int OverwriteTemplateQuestion = 35;
inline constexpr int OverwriteTemplateQuestionEnd = 36;
inline constexpr int ModeChangeQuestion = 80;

// Messages.
inline constexpr int NoModule = 25;
inline constexpr int CidFileFaultyLine = 33;
inline constexpr int CidFileMissing = 34;
inline constexpr int LogSaved = 37;    // followed by the log's name
inline constexpr int LogSavedEnd = 38; // after the log's name
inline constexpr int ReadOutFailed = 39;
// A non-manual output's numbers: whether they lose it (followed by the numbers).
inline constexpr int OutputControlQuestion = 109;

// The checks of "Send data to Module", in their order.
inline constexpr int AccessPinTooShort = 92;
inline constexpr int ChannelIncomplete = 82;
inline constexpr int AlarmSystemOnCompactModule = 141;

// The users page: a typed number another user has; the hint of the user list; the nine lines of the examples
// of output control (phrases 44 to 52); the list's column headers, the same as the output-control list's.
inline constexpr int NumberNotAccepted = 81;
inline constexpr int UserListHint = 103;
inline constexpr int OutputControlExamples = 44;
inline constexpr int OutputControlExampleLines = 9;
inline constexpr int NumberColumnHeader = 40;
inline constexpr int PhoneColumnHeader = 41;

// Template files: the phrase, a blank and the file's name.
inline constexpr int TemplateSaved = 104;
inline constexpr int TemplateLoaded = 105;
inline constexpr int TemplateBadValue = 106;
inline constexpr int TemplateFileError = 107;

// Phrases added after the event names (src/lang/tools/phrases_*.py), by area.

// The window's own texts and dialogs.

// Work modes, the access PIN and the template name.

// Inputs, outputs and output control.

// Layout and the running window.

// Keyboard and assistive technology.

// Values a control cannot show.
inline constexpr int HeldValueHint = 344;
inline constexpr int HeldValueEntry = 345;

} // namespace qel::lang::phrase
