#pragma once
// The inputs page: the six alarm inputs.

#include "ConfigPage.h"

namespace qel::ui {

class InputsPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit InputsPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[2], parent) {}
};

} // namespace qel::ui
