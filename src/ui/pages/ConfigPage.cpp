/*
 * Builds the frame shared by the configuration pages: a header row with a bold title and a Cancel
 * button, above a frameless scroll area that holds the page's own controls. The constructor sets
 * the built-in English texts from the page's info. applyPhrases later puts in the current
 * language's title, subtitle and Cancel caption, and keeps the built-in text whenever a phrase
 * comes back empty.
 */
#include "ConfigPage.h"

#include "LanguageContext.h"
#include "PhraseNumbers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qel::ui {

ConfigPage::ConfigPage(const WizardPageInfo& info, QWidget* parent)
    : QWidget(parent), m_info(info), m_title(new QLabel(this)), m_scroll(new QScrollArea(this)), m_content(new QWidget),
      m_contentLayout(new QVBoxLayout(m_content)), m_cancel(new QPushButton(this))
{
    // Object names come from info.page, so the page, its title and its Cancel button get distinct
    // names that texts applied by object name can find.
    setObjectName(QString::fromLatin1(info.page));
    m_title->setObjectName(QString::fromLatin1(info.page) + QStringLiteral("Title"));
    m_title->setText(QString::fromLatin1(info.title));
    QFont font = m_title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    m_title->setFont(font);
    m_cancel->setObjectName(QString::fromLatin1(info.page) + QStringLiteral("Cancel"));
    m_cancel->setText(QStringLiteral("Cancel"));
    connect(m_cancel, &QPushButton::clicked, this, &ConfigPage::cancelClicked);

    m_contentLayout->setAlignment(Qt::AlignTop);
    // m_content has no parent until setWidget, which gives the scroll area ownership of it.
    m_scroll->setWidget(m_content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes through the page's controls, never stops at the area that carries them.
    m_scroll->setFocusPolicy(Qt::NoFocus);

    auto* header = new QHBoxLayout;
    header->addWidget(m_title, 1);
    header->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_scroll, 1);
}

QString ConfigPage::title() const
{
    return m_title->text();
}

void ConfigPage::applyPhrases()
{
    auto& languages = lang::LanguageContext::instance();
    const QString title = languages.widePhrase(m_info.titlePhrase);
    m_title->setText(title.isEmpty() ? QString::fromLatin1(m_info.title) : title);
    // The page is announced by its title.
    setAccessibleName(m_title->text());
    m_subtitle = languages.widePhrase(m_info.subtitlePhrase);
    const QString cancel = languages.widePhrase(lang::phrase::PageCancel);
    m_cancel->setText(cancel.isEmpty() ? QStringLiteral("Cancel") : cancel);
}

} // namespace qel::ui
