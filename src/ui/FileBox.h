#pragma once
// The loader's file boxes (open and save a template, save the summary as PDF) with their words in the
// current language: the kind of file, the labels and the buttons come from phrases. Qt's own box shows
// them; a platform box speaks the system's language anyway.

#include <QFileDialog>

namespace qel::ui {

class FileBox : public QFileDialog
{
    Q_OBJECT
public:
    enum class Kind { Template, Pdf };

    // A box for files of that kind, starting at start (a folder, or a proposed file).
    FileBox(QWidget* parent, Kind kind, AcceptMode mode, const QString& start);

    // The chosen file, or empty when the user cancelled.
    QString choose();
};

} // namespace qel::ui
