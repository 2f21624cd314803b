#pragma once
// The summary's captions as the window shows them: the texts of its widgets by object name, the items of
// its combo boxes, the current language's phrases. A control the window does not have takes its caption
// from the language file, then from the English default.

#include "LanguageFileCaptions.h"

#include <QHash>

class QWidget;

namespace qel::ui {

class WidgetCaptions : public config::SummaryCaptions
{
public:
    // The widgets below root, as they are now.
    explicit WidgetCaptions(QWidget* root);

    QString caption(const QString& objectName) const override;
    QStringList items(const QString& comboName) const override;
    QString phrase(int n) const override;

private:
    QHash<QString, QWidget*> m_widgets;
    config::LanguageFileCaptions m_languageFile;
};

} // namespace qel::ui
