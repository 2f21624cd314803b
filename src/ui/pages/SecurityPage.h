#pragma once
// The security page: owner name and the module's passwords.

#include "ConfigPage.h"

namespace qel::ui {

class SecurityPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit SecurityPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[5], parent) {}
};

} // namespace qel::ui
