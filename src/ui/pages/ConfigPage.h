#pragma once
// What every configuration page has: a low header with its title, its controls in a scroll area (so a
// small screen still reaches all of them), and a Cancel button that leaves the configuration pages.

#include "WizardPages.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace qel::ui {

class ConfigPage : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigPage(const WizardPageInfo& info, QWidget* parent = nullptr);

    const WizardPageInfo& info() const { return m_info; }
    // Title and subtitle from the current language's phrases; Cancel from its phrase.
    void applyPhrases();
    QString title() const;
    QString subtitle() const { return m_subtitle; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void cancelClicked();

protected:
    // Where a page puts its controls.
    QWidget* content() const { return m_content; }
    QVBoxLayout* contentLayout() const { return m_contentLayout; }

private:
    WizardPageInfo m_info;
    QLabel* m_title;
    QString m_subtitle;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QVBoxLayout* m_contentLayout;
    QPushButton* m_cancel;
};

} // namespace qel::ui
