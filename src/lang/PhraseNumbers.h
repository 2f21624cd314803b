#pragma once
// Numbers of the language file's phrases that the program uses by number: messages, questions, captions and
// the default texts it writes to a module. The language file gives each its words in every language. Every
// layer and every test names a phrase through this file; a number is written here once.
// (The default names of the five name lists are described with the lists, protocol/NameLists.h: the link
// layer, which holds that table, may not include this one.)

namespace qel::lang::phrase {

// Default texts written to a module.
inline constexpr int SmsPhraseDefaults = 1;        // SMS phrases 0 to 14: phrases 1 to 15
inline constexpr int SmsPhraseDefaultCount = 15;   // SMS phrases whose defaults start at SmsPhraseDefaults
inline constexpr int LaterSmsPhraseDefaults = 143; // SMS phrases 15 to 18: phrases 143 to 146
inline constexpr int LaterSmsPhraseDefaultCount = 4;
inline constexpr int AdditionalSmsText0 = 16; // default of additional SMS text 0
inline constexpr int AdditionalSmsText1 = 17; // default of additional SMS text 1
inline constexpr int Input = 23;              // "Input", followed by the input's number, in input SMS texts

// The message box: captions by kind, button captions.
inline constexpr int ErrorCaption = 26;
inline constexpr int InformationCaption = 27;
inline constexpr int ConfirmationCaption = 28;
inline constexpr int WarningCaption = 29;
// The words Yes and No: the buttons, and the summary's values of a switch.
inline constexpr int YesButton = 30;
inline constexpr int NoButton = 31;
inline constexpr int CancelButton = 32;
// The configuration pages' Cancel.
inline constexpr int PageCancel = 73;
// The words On and Off: the summary's values of a switch.
inline constexpr int On = 153;
inline constexpr int Off = 154;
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

// A phone number that is empty or already in the list: a user's typed number, an output-control entry.
inline constexpr int NumberNotAccepted = 81;
// The users page: the hint of the user list; the nine lines of the examples of output control (phrases 44 to
// 52); the list's column headers, the same as the output-control list's.
inline constexpr int UserListHint = 103;
inline constexpr int OutputControlExamples = 44;
inline constexpr int OutputControlExampleLines = 9;
inline constexpr int NumberColumnHeader = 40;
inline constexpr int PhoneColumnHeader = 41;
inline constexpr int OutputsColumnHeader = 42; // the output-control list's third column

// Template files: the phrase, a blank and the file's name.
inline constexpr int TemplateSaved = 104;
inline constexpr int TemplateLoaded = 105;
inline constexpr int TemplateBadValue = 106;
inline constexpr int TemplateFileError = 107;

// The Main Screen's descriptions of the work modes ("caption\line\line..."); Magellan's is further below.
inline constexpr int AlarmSystemDescription = 53;
inline constexpr int CommunicatorDescription = 54;
inline constexpr int AdvancedCommunicatorDescription = 142;

// Titles and subtitles of the configuration pages: the page's header and its step in the step list.
inline constexpr int UsersPageTitle = 55;
inline constexpr int UsersPageSubtitle = 56;
inline constexpr int ReportingPageTitle = 57;
inline constexpr int ReportingPageSubtitle = 58;
inline constexpr int InputsPageTitle = 59;
inline constexpr int InputsPageSubtitle = 60;
inline constexpr int OutputsPageTitle = 61;
inline constexpr int OutputsPageSubtitle = 62;
inline constexpr int OutputControlPageTitle = 63;
inline constexpr int OutputControlPageSubtitle = 64;
inline constexpr int SecurityPageTitle = 65;
inline constexpr int SecurityPageSubtitle = 66;
inline constexpr int ModemPageTitle = 67;
inline constexpr int ModemPageSubtitle = 68;
inline constexpr int SummaryPageTitle = 69;
inline constexpr int SummaryPageSubtitle = 70;
inline constexpr int PhrasesPageTitle = 90;
inline constexpr int PhrasesPageSubtitle = 91;
inline constexpr int AdvancedPageTitle = 147;
inline constexpr int AdvancedPageSubtitle = 148;
inline constexpr int ZoneVoicePageTitle = 149;
inline constexpr int ZoneVoicePageSubtitle = 150;

// The summary's own headings and labels; its other sections are headed by the page titles above.
inline constexpr int UserListHeading = 75;
inline constexpr int AddressLabel = 76;
inline constexpr int WithRestore = 77; // after an input's event that also reports its restore
inline constexpr int ParametersLabel = 78;
inline constexpr int OutputControlListHeading = 79;

// Inputs and outputs.
// The unit words of a duration ("hour", "min", "sec"): the time picker's format and the summary.
inline constexpr int Hours = 83;
inline constexpr int Minutes = 84;
inline constexpr int Seconds = 85;
inline constexpr int CustomEvent = 86; // the event list's item for an event typed as a code
// An output's caption: the word, a blank and its number ("OC 1", "Relay 2").
inline constexpr int OpenCollectorOutput = 87;
inline constexpr int RelayOutput = 88;
// An input's functions: "Not Used", "Send CID", "Send SMS" and the fourth (input 6, Alarm System only).
inline constexpr int FirstInputFunction = 93;
inline constexpr int InputFunctionCount = 4;
// An output's functions: "Manual", then the function codes 1 to 5 in order.
inline constexpr int FirstOutputFunction = 97;
inline constexpr int OutputFunctionCount = 6;
// An output-control entry saved without any output.
inline constexpr int NoOutputChosen = 108;

// Phrases that carry help ("caption\help line\help line..."): the editor marks them and edits their help.
inline constexpr int FirstHelpPhrase = 110;
inline constexpr int LastHelpPhrase = 139;

// The zone voice indexes: a slot without a voice phrase, and the menu's first item that clears a slot.
inline constexpr int EmptyVoiceSlot = 151;
inline constexpr int ClearVoiceSlot = 152;

// The caption-only names of the Contact ID events follow the loader's own phrases; the phrases below follow
// them.
inline constexpr int FirstEventName = 156;
inline constexpr int LastEventName = 343;

// Phrases added after the event names (tools/data/phrases_*.py), by area.

// The window's own texts and dialogs.
inline constexpr int NoTemplate = 344;    // the template name before any template was loaded
inline constexpr int PasswordTitle = 345; // the USB password box: its title and prompt
inline constexpr int PasswordPrompt = 346;
inline constexpr int OkButton = 347;
inline constexpr int CharacterRefused = 348; // %1 the character, %2 its code, %3 the code page
inline constexpr int SummaryNotPrinted = 349;
inline constexpr int PdfNotSaved = 350;       // followed by the file's name and the reason
inline constexpr int PdfNotWritten = 351;     // the reason when the pages could not be painted
inline constexpr int SummaryTitle = 352;      // %1 the module's product
inline constexpr int SerialNumberShort = 353; // the summary's header line: before the serial number
inline constexpr int FirmwareWord = 354;      // and before the firmware version
inline constexpr int LogNotSaved = 355;       // %1 the log's name, %2 the reason
inline constexpr int CorruptedCidFile = 356;
inline constexpr int TemplateFiles = 357; // the kinds of file of the file boxes
inline constexpr int PdfFiles = 358;
inline constexpr int FileBoxLookIn = 359; // the file boxes' labels
inline constexpr int FileBoxFileName = 360;
inline constexpr int FileBoxFileType = 361;
inline constexpr int SaveButton = 362;
inline constexpr int TemplateLanguageMissing = 363; // %1 the template's language
inline constexpr int TemplateNotSaved = 364;        // followed by the file's name and the reason
// A broken language file (after "N bloga eilute ZUVcomps.txt"): %1 the file, %2 the line, %3 one of the reasons.
inline constexpr int LanguageFileBadLine = 378;
inline constexpr int LanguageLineNumbers = 379;
inline constexpr int LineOutOfPlace = 380;
inline constexpr int LineWithoutName = 381;
inline constexpr int EmptyPhraseLine = 382;
inline constexpr int SettingsUnreadable = 383; // %1 the settings file, %2 the reason
inline constexpr int HistoryNotKept = 384;     // %1 the folder or file and the reason

// "Open manual" found no program to show the PDF: %1 the file's name, %2 its full path.
inline constexpr int NoManualViewer = 385;

// Work modes, the access PIN and the template name.
// The Main Screen's description of the Magellan mode.
inline constexpr int MagellanDescription = 365;

// Inputs, outputs and output control.
// "Send data to Module": an input set to "Send CID" without an event (followed by the input's name, Input
// and its number); checked after the checks above.
inline constexpr int InputWithoutEvent = 367;

// Layout and the running window.

// Keyboard and assistive technology.
inline constexpr int VoicePhraseMenuName = 366; // the voice phrase list as assistive technology announces it

// Values a control cannot show.
inline constexpr int HeldValueHint = 368;
inline constexpr int HeldValueEntry = 369;

// A template value the module cannot hold: %1 the key, %2 the value, %3 what is allowed (one of the phrases
// after it).
inline constexpr int TemplateValueNotHeld = 370;
inline constexpr int AtMostCharacters = 371; // %1 a number
inline constexpr int AtMostHexDigits = 372;
inline constexpr int AtMostDigits = 373;
inline constexpr int WholeNumberFromTo = 374; // %1, %2 the bounds
inline constexpr int NumberFromTo = 375;
inline constexpr int OneOfWords = 376; // %1 the words

// "Send data to Module" or the factory reset cut by a removal: %1 reports sent of %2.
inline constexpr int WriteCutByRemoval = 377;

// The changes before a write, its verification, the comparison with a template, unsent changes and the
// module's history.
inline constexpr int ChangesTitle = 386;
inline constexpr int ChangesHeading = 387;
inline constexpr int NoChanges = 388;
inline constexpr int ColumnPage = 389;
inline constexpr int ColumnSetting = 390;
inline constexpr int ColumnOnModule = 391;
inline constexpr int ColumnNewValue = 392;
inline constexpr int SendChangesButton = 393;
inline constexpr int ShowChangesBox = 394;
inline constexpr int VerificationTitle = 395;
inline constexpr int AllVerified = 396; // %1 settings compared
inline constexpr int SomeDiffer = 397;  // %1 differ of %2 compared
inline constexpr int ColumnSent = 398;
inline constexpr int KeptByModule = 399;
inline constexpr int CloseButton = 400;
inline constexpr int UnsentChanges = 401; // %1 the number of changed settings
inline constexpr int CloseAnyway = 402;
inline constexpr int LoadAnyway = 403;
inline constexpr int ChangesLostByRemoval = 404; // %1 the number of changed settings
inline constexpr int CompareButton = 405;
inline constexpr int CompareTitle = 406; // %1 the template's file
inline constexpr int CompareHeading = 407;
inline constexpr int CompareSame = 408;
inline constexpr int ColumnInTemplate = 409;
inline constexpr int LoadComparedTemplate = 410;
inline constexpr int LeaveComparedTemplate = 411;
inline constexpr int HistoryButton = 412;
inline constexpr int HistoryTitle = 413; // %1 the module
inline constexpr int ColumnDate = 414;
inline constexpr int ColumnWhat = 415;
inline constexpr int ColumnFieldsChanged = 416;
inline constexpr int HistoryWrite = 417;
inline constexpr int HistoryReset = 418;
inline constexpr int HistoryEmpty = 419;
inline constexpr int ColumnBefore = 420;
inline constexpr int ColumnAfter = 421;
inline constexpr int PrepareTemplateLabel = 422;
inline constexpr int NewTemplateButton = 423;
// A history entry whose write did not finish.
inline constexpr int HistoryIncomplete = 424;

} // namespace qel::lang::phrase
