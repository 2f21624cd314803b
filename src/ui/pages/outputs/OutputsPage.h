#pragma once
// The outputs page: the two open-collector outputs and the two relays, one OutputPanel each.

#include "ConfigPage.h"

#include <array>

namespace qel::ui {

class CodePageValidator;
class OutputPanel;

class OutputsPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit OutputsPage(QWidget* parent = nullptr);

    OutputPanel* panel(int output) const { return m_panels.at(output); }

    void attach(const PageContext& context) override;
    void applyLanguage() override;
    void applyWorkMode(int mode) override;
    void applyModuleClass() override;

private:
    void fillAll();

    std::array<OutputPanel*, 4> m_panels{};
    CodePageValidator* m_validator;
};

} // namespace qel::ui
