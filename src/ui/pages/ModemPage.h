#pragma once
// The GSM modem page: SIM PIN, the live GPRS state, the modem restart.

#include "ConfigPage.h"

namespace qel::ui {

class ModemPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit ModemPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[6], parent) {}
};

} // namespace qel::ui
