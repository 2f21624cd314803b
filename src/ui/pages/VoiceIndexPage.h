#pragma once
// The zone voice index page: the voice phrases announced for each zone.

#include "ConfigPage.h"

namespace qel::ui {

class VoiceIndexPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit VoiceIndexPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[9], parent) {}
};

} // namespace qel::ui
