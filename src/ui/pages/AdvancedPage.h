#pragma once
// The advanced page: alarm-server options and the PSTN kiss-off time.

#include "ConfigPage.h"

namespace qel::ui {

class AdvancedPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit AdvancedPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[7], parent) {}
};

} // namespace qel::ui
