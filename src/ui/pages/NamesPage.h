#pragma once
// The names and phrases page: the five name lists and the SMS phrases.

#include "ConfigPage.h"

namespace qel::ui {

class NamesPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit NamesPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[8], parent) {}
};

} // namespace qel::ui
