/*
 * Declares the inputs page, which owns one InputPanel per alarm input together with the validator
 * and refused-character note they share.
 */
#pragma once
// The inputs page: the six alarm inputs, one InputPanel each.

#include "ConfigPage.h"

#include <array>

class QLabel;

namespace qel::ui {

class CodePageValidator;
class InputPanel;

class InputsPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit InputsPage(QWidget* parent = nullptr);

    InputPanel* panel(int input) const { return m_panels.at(input); }

    void attach(const PageContext& context) override;
    void applyLanguage() override;
    void applyWorkMode(int mode) override;
    void pageEntered() override;

private:
    void fillAll();
    void refreshAll();

    // Filled by the constructor; panel(), attach and the fill methods rely on all six being set.
    std::array<InputPanel*, 6> m_panels{};
    CodePageValidator* m_validator;
    QLabel* m_refused;
};

} // namespace qel::ui
