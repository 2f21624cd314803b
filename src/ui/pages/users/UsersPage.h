#pragma once
// The users page (WPage1): "Answer only registered numbers", the ten user numbers with inline editing, the
// notification flags of the selected user under four section labels, the SMS-backup warning mark, "Clear
// selected number", the access PIN for all users with "Save new PIN", and "Examples of output control".
// The flag rules live in the loader's UserFlagPanel: the page shows what the panel says and forwards clicks.

#include "ConfigPage.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace qel::config {
class UserFlagPanel;
}

namespace qel::ui {

class ItemBinder;

class UsersPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit UsersPage(QWidget* parent = nullptr);

    void attach(const PageContext& context) override;
    void applyLanguage() override;
    // Leaving the page keeps the selected user's edits in its entry.
    void pageLeft() override;

    QTreeWidget* userList() const { return m_users; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFlags();
    QWidget* buildUserList();
    config::UserFlagPanel& panel() const;
    void showPanel();
    void showNumber(int entry);
    void showAccessPin();
    void onNumberEdited(int entry, const QString& typed);
    void onCurrentUserChanged();
    void highlightReportBoxes(bool bold);

    ItemBinder* m_binder = nullptr;
    QCheckBox* m_answerRegistered;
    QTreeWidget* m_users;
    QList<QCheckBox*> m_flagBoxes; // in the order of the flag table
    QSpinBox* m_days;
    QLabel* m_daysLabel;
    QCheckBox* m_limitedTrouble;
    QComboBox* m_smartphone;
    QLabel* m_smsBackupWarning;
    QWidget* m_pinPanel;
    QLineEdit* m_accessPin;
    QLabel* m_examples;
    QPlainTextEdit* m_examplesMemo;
    bool m_showing = false;
};

} // namespace qel::ui
