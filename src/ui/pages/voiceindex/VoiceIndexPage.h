#pragma once
// The zone voice index page (WPage10): the zone voice tree with its voice phrase menu, and the voice
// language the module reports. The menu is rebuilt from the language's voice phrase list at every language
// change; the slots keep their numbers and take the new captions.

#include "ConfigPage.h"

class QLabel;

namespace qel::ui {

class VoicePhraseMenu;
class ZoneVoiceTree;

class VoiceIndexPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit VoiceIndexPage(QWidget* parent = nullptr);

    void attach(const PageContext& context) override;
    void applyLanguage() override;

    ZoneVoiceTree* tree() const { return m_tree; }
    VoicePhraseMenu* menu() const { return m_menu; }

private:
    void showVoiceLanguage();

    VoicePhraseMenu* m_menu;
    ZoneVoiceTree* m_tree;
    QLabel* m_voiceLanguage;
};

} // namespace qel::ui
