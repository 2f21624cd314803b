#pragma once
// What the change lists show: the page of a setting (the step of the page that edits it), its value as the
// window shows text (secrets masked), and the three lists built from that - the changes before a write, the
// verification after it and the comparison with a template.

#include "PendingChanges.h"
#include "WriteVerification.h"

namespace qel::ui {

class ChangeListDialog;
class WizardSheet;

namespace ChangeReview {

// The index of the page that edits the setting of a template key, or -1 when no single page does.
int pageOf(const QByteArray& key, const WizardSheet& wizard);
// A value as the list shows it: masked when the key is secret and the value is not empty.
QString shownValue(const QByteArray& key, const QByteArray& value);
// The steps whose pages hold one of the changes.
QList<int> pagesOf(const QList<loader::PendingChange>& changes, const WizardSheet& wizard);

// "Send data to Module": page, setting, the module's value, the new value.
void showChanges(ChangeListDialog& dialog, const QList<loader::PendingChange>& changes, const WizardSheet& wizard);
// After the write's read-back: all verified, or the items that differ and those the module kept.
void showVerification(ChangeListDialog& dialog, const loader::Verification& verification);
// The module against a template: page, setting, the module's value, the template's.
void showComparison(ChangeListDialog& dialog, const QString& templateName, const QList<loader::PendingChange>& changes,
                    const WizardSheet& wizard);

} // namespace ChangeReview
} // namespace qel::ui
