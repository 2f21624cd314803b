#pragma once
// The summary's captions from a language of the language file: the component captions of the main window's
// form (TForm1) and the language's phrases. qelctl uses it; the window reads its widgets instead and falls
// back to it.

#include "SummaryCaptions.h"

#include "LanguageTable.h"

namespace qel::config {

class LanguageFileCaptions : public SummaryCaptions
{
public:
    // language may be null (no language file): then only the English defaults remain.
    LanguageFileCaptions(const lang::Language* language, int codePage);

    QString caption(const QString& objectName) const override;
    QStringList items(const QString& comboName) const override;
    QString phrase(int n) const override;

private:
    const lang::Component* component(const QString& objectName) const;

    const lang::Language* m_language;
    const lang::Form* m_form = nullptr;
    int m_codePage;
};

} // namespace qel::config
