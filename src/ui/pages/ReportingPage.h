#pragma once
// The GPRS reporting page: the two receiver channels, GPRS access and the lock panel.

#include "ConfigPage.h"

namespace qel::ui {

class ReportingPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit ReportingPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[1], parent) {}
};

} // namespace qel::ui
