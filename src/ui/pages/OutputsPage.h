#pragma once
// The outputs page: the two open-collector outputs and the two relays.

#include "ConfigPage.h"

namespace qel::ui {

class OutputsPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit OutputsPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[3], parent) {}
};

} // namespace qel::ui
