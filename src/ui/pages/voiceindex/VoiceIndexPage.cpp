/*
 * Puts the zone voice tree above a row naming the voice language the module reports, and keeps the
 * tree's phrase menu in step with the interface language. attach gives the menu its starting items
 * before the tree gets the configuration, and applyLanguage rebuilds the menu before it asks the
 * tree model to refresh, because the model reads every slot caption through the menu.
 */
#include "VoiceIndexPage.h"

#include "ConfigModel.h"
#include "LanguageContext.h"
#include "MainWindowOptions.h"
#include "NamedWidgets.h"
#include "PhraseNumbers.h"
#include "TypedText.h"
#include "VoicePhraseList.h"
#include "VoicePhraseMenu.h"
#include "ZoneVoiceTree.h"
#include "ZoneVoiceTreeModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qel::ui {

VoiceIndexPage::VoiceIndexPage(QWidget* parent)
    : ConfigPage(WizardPages[9], parent), m_menu(new VoicePhraseMenu(this)), m_tree(new ZoneVoiceTree(m_menu)),
      m_voiceLanguage(new QLabel)
{
    m_voiceLanguage->setObjectName(QStringLiteral("TntLabel107"));
    contentLayout()->addWidget(m_tree, 1);
    auto* language = new QHBoxLayout;
    language->addWidget(named<QLabel>("uploadedVoiceLanguageLabel", "Uploaded voice language:"));
    language->addWidget(m_voiceLanguage);
    language->addStretch(1);
    contentLayout()->addLayout(language);
    // The tree takes the page's height; the scroll area of the page is not needed for it.
    contentLayout()->setAlignment(Qt::Alignment());
}

void VoiceIndexPage::attach(const PageContext& context)
{
    ConfigPage::attach(context);
    // Until a language's list is read the menu offers "none" alone.
    m_menu->setItems(config::VoicePhraseList::menu({}, [](int n) { return lang::phraseBytes(n); }));
    // This must come after setItems: the tree model built here looks up every slot caption through
    // the menu while it is constructed.
    m_tree->setConfiguration(context.model);
    // Keeps the label current whenever the configuration reports a new voice language name.
    connect(context.model, &config::ConfigModel::itemChanged, this, [this](config::ConfigItem item) {
        if (item == config::ConfigItem::VoiceLanguageName)
            showVoiceLanguage();
    });
    showVoiceLanguage();
}

void VoiceIndexPage::applyLanguage()
{
    const config::PhraseSource phrases = [](int n) { return lang::phraseBytes(n); };
    const lang::Language* language = lang::LanguageContext::instance().current();
    QList<config::VoicePhrase> items = m_menu->items();
    // This is empty when there is no current language, no options, or the language's list cannot
    // be loaded.
    const std::optional<QList<config::VoicePhrase>> loaded =
        language && context().options
            ? config::loadVoicePhrases(context().options->voicePhrasesDir, QString::fromLatin1(language->name), phrases)
            : std::nullopt;
    if (loaded)
        items = *loaded;
    else if (!items.isEmpty())
        items.first().caption = phrases(lang::phrase::ClearVoiceSlot); // the rest stays as it was
    m_menu->setItems(items);
    // voiceModel is null until attach has run; otherwise every slot re-reads its caption from the
    // new menu and every zone name is repainted.
    if (ZoneVoiceTreeModel* model = m_tree->voiceModel())
        model->refreshAll();
    showVoiceLanguage();
}

void VoiceIndexPage::showVoiceLanguage()
{
    // Before attach there is no model, and the label stays as it is.
    if (context().model)
        m_voiceLanguage->setText(lang::decodeTypedText(context().model->text(config::ConfigItem::VoiceLanguageName)));
}

} // namespace qel::ui
