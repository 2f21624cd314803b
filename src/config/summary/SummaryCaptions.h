#pragma once
// Where the summary takes the captions of the controls it names: the window gives the texts its widgets
// show, qelctl the language file's component captions. A caption the source does not know falls back to
// the English default of the one table in SummaryCaptions.cpp.

#include <QString>
#include <QStringList>

#include <span>

namespace qel::config {

class SummaryCaptions
{
public:
    virtual ~SummaryCaptions() = default;
    // The text of a label, check box, button, radio button or group box by its objectName; empty when the
    // source does not know it.
    virtual QString caption(const QString& objectName) const = 0;
    // The items of a combo box by its objectName; empty when unknown.
    virtual QStringList items(const QString& comboName) const = 0;
    // Phrase n of the current language; empty when it does not exist.
    virtual QString phrase(int n) const = 0;
};

struct SummaryCaptionDefault
{
    const char* objectName;
    const char* english; // for combo boxes the items, separated by tabs
};

// Every control whose caption the summary uses, with its English caption.
std::span<const SummaryCaptionDefault> summaryCaptionDefaults();
// The English default of one control; empty when the table does not name it.
QString defaultSummaryCaption(const QString& objectName);

} // namespace qel::config
