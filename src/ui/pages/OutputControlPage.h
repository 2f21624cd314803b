#pragma once
// The page of the phone numbers that may switch outputs from a distance.

#include "ConfigPage.h"

namespace qel::ui {

class OutputControlPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit OutputControlPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[4], parent) {}
};

} // namespace qel::ui
