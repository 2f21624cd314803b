/*
 * Answers the summary's questions about captions from the live widgets below a root window. When a
 * widget is missing or has no text, it uses the current language file instead. The constructor
 * indexes the widgets by object name once, so widgets added later are not seen.
 */
#include "WidgetCaptions.h"

#include "LanguageContext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace qel::ui {

WidgetCaptions::WidgetCaptions(QWidget* root)
    : m_languageFile(lang::LanguageContext::instance().current(), lang::LanguageContext::instance().currentCodePage())
{
    if (!root)
        return;
    // The first widget of a name wins, as when the language file's captions are applied.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Widgets without an object name are skipped, and a name already indexed keeps its first
        // widget.
        if (!widget->objectName().isEmpty() && !m_widgets.contains(widget->objectName()))
            m_widgets.insert(widget->objectName(), widget);
    }
}

QString WidgetCaptions::caption(const QString& objectName) const
{
    QString text;
    // An unknown name yields a null widget, every cast then fails, the text stays empty and the
    // language file answers.
    QWidget* widget = m_widgets.value(objectName);
    if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        text = group->title();
    return text.isEmpty() ? m_languageFile.caption(objectName) : text;
}

QStringList WidgetCaptions::items(const QString& comboName) const
{
    QStringList items;
    if (auto* combo = qobject_cast<QComboBox*>(m_widgets.value(comboName))) {
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    }
    // A combo box with no items also falls back to the language file's list.
    return items.isEmpty() ? m_languageFile.items(comboName) : items;
}

QString WidgetCaptions::phrase(int n) const
{
    return m_languageFile.phrase(n);
}

} // namespace qel::ui
