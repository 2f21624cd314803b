#pragma once
// The security settings page (WPage6): the owner name and the two password options with their one
// password field. While the module's GPRS settings are locked the options and the password are hidden.

#include "ConfigPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qel::ui {

class ItemBinder;

class SecurityPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit SecurityPage(QWidget* parent = nullptr);

    void attach(const PageContext& context) override;
    void applyLanguage() override;
    void applyLockState(bool locked, bool wrongPassword) override;

private:
    void showOptions();
    // A user's click on either option: the rule runs, and an enabled password field takes the focus.
    void onOptionClicked(QCheckBox* box, bool checked);

    ItemBinder* m_binder = nullptr;
    QLineEdit* m_ownerName;
    QCheckBox* m_usbPassword;
    QCheckBox* m_protectGprs;
    QLabel* m_passwordLabel;
    QLineEdit* m_password;
    QWidget* m_options;
};

} // namespace qel::ui
