#pragma once
// The users page: user numbers, their notification flags, the access PIN.

#include "ConfigPage.h"

namespace qel::ui {

class UsersPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit UsersPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[0], parent) {}
};

} // namespace qel::ui
