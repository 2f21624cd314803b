#pragma once
// What the main window is started with: the loader control's options and the data files it reads.

#include "LoaderController.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace qel::ui {

struct MainWindowOptions
{
    loader::LoaderOptions loader;
    bool showPagesBeforeConnect = false;
    // Read-only data (comps.txt, CID_Descriptions.txt, Manuals/) and the settings file.
    QString languageFile;
    // Other copies of comps.txt (the installed one behind a user's copy): phrases the first lacks come from them.
    QStringList otherLanguageFiles;
    QString cidFile;
    QString manualsDir;
    QString apnFile;
    QString voicePhrasesDir;
    // A language to start with instead of the settings file's.
    QString language;
    // The template files' pass phrase (a setting) and the folder the file dialogs open first.
    QByteArray templatePassPhrase = "Mubor5Fendix";
    QString programDir;
    // Shows a document in the desktop's viewer; false when no viewer could be started. Tests replace it.
    std::function<bool(const QUrl&)> openDocument = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // The part of the screen the window may take; without it the window takes its full size.
    std::optional<QSize> screen;
};

} // namespace qel::ui
