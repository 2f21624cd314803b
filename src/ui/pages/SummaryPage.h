#pragma once
// The summary page: every setting that will be sent, read-only, for reading and printing.

#include "ConfigPage.h"

namespace qel::ui {

class SummaryPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit SummaryPage(QWidget* parent = nullptr) : ConfigPage(WizardPages[10], parent) {}
};

} // namespace qel::ui
