/*
 * Builds a file dialog whose filter, field labels and buttons are phrases in the current language,
 * with fixed English text as the fallback for each. The kind picks one table row, which supplies
 * the filter's phrase, its English fallback and the suffix. That suffix is used both in the filter
 * pattern and as the default suffix. choose runs the dialog modally and reduces the result to one
 * path.
 */
#include "FileBox.h"

#include "LanguageContext.h"
#include "PhraseNumbers.h"
#include "QtTranslation.h"

namespace qel::ui {

namespace {

namespace phrase = lang::phrase;

struct KindRow
{
    FileBox::Kind kind;
    int phrase;
    const char* english;
    const char* suffix;
};

constexpr KindRow Kinds[] = {
    {FileBox::Kind::Template, phrase::TemplateFiles, "Templates", "tpl"},
    {FileBox::Kind::Pdf, phrase::PdfFiles, "PDF files", "pdf"},
};

const KindRow& kindRow(FileBox::Kind kind)
{
    for (const KindRow& row : Kinds) {
        if (row.kind == kind)
            return row;
    }
    // A kind missing from the table falls back to the first row, so the box becomes a template
    // box.
    return Kinds[0];
}

QString words(int n, const char* english)
{
    // english is passed along as the text to use when phrase n yields none.
    return lang::widePhraseOr(n, QString::fromLatin1(english));
}

} // namespace

FileBox::FileBox(QWidget* parent, Kind kind, AcceptMode mode, const QString& start) : QFileDialog(parent, {}, start)
{
    deliverLanguageChange();
    const KindRow& row = kindRow(kind);
    const QString suffix = QString::fromLatin1(row.suffix);
    // For Kind::Pdf in English this gives the filter "PDF files (*.pdf)".
    setNameFilter(words(row.phrase, row.english) + QStringLiteral(" (*.") + suffix + QLatin1Char(')'));
    setDefaultSuffix(suffix);
    setAcceptMode(mode);
    setLabelText(LookIn, words(phrase::FileBoxLookIn, "Look in:"));
    setLabelText(FileName, words(phrase::FileBoxFileName, "File name:"));
    setLabelText(FileType, words(phrase::FileBoxFileType, "Files of type:"));
    // OpenManual is the word "Open" (the manual button's too).
    setLabelText(Accept, mode == AcceptSave ? words(phrase::SaveButton, "Save") : words(phrase::OpenManual, "Open"));
    setLabelText(Reject, words(phrase::CancelButton, "Cancel"));
}

QString FileBox::choose()
{
    // Both a cancel and an accept with nothing selected give an empty string.
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return {};
    return selectedFiles().first();
}

} // namespace qel::ui
