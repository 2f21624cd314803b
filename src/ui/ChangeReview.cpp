/*
 * Maps template keys to wizard pages and turns pending changes or a verification into the rows of
 * a ChangeListDialog. pageOf() tries three things in order: the page of the key's setting group, a
 * fixed page for a few keys that belong to no single item, and the page whose widgets contain the
 * item's named control. It gives -1 when none of these fits. shownValue() masks non-empty secret
 * values and decodes the rest with the current code page. Each show function starts the dialog
 * anew, adds rows, fits the columns and sets the buttons.
 */
#include "ChangeReview.h"

#include "ChangeListDialog.h"
#include "CodePage.h"
#include "ConfigItem.h"
#include "LanguageContext.h"
#include "ModuleSettings.h"
#include "PhraseNumbers.h"
#include "WizardSheet.h"
#include "pages/ConfigPage.h"

#include <QSet>

namespace qel::ui {

namespace {

using config::SettingGroup;

// Settings kept in lists have the page of their list; the rest the page of their control.
struct GroupPage
{
    SettingGroup group;
    int page;
};
// Checked before the item's control is searched, so a setting in a list always gets its list's
// page.
constexpr GroupPage GroupPages[] = {
    {SettingGroup::Users, UsersPageIndex},          {SettingGroup::Inputs, InputsPageIndex},
    {SettingGroup::Outputs, OutputsPageIndex},      {SettingGroup::PgmNumbers, OutputControlPageIndex},
    {SettingGroup::Names, PhrasesPageIndex},        {SettingGroup::SmsPhrases, PhrasesPageIndex},
    {SettingGroup::ZoneVoices, ZoneVoicePageIndex},
};

// Settings of no single item and no list, whose controls are all on one page.
struct KeyPage
{
    const char* key;
    int page;
};
constexpr KeyPage KeyPages[] = {
    {"ConnectionString1", ReportingPageIndex},
    {"ConnectionString2", ReportingPageIndex},
    {"CR", ReportingPageIndex},
    {"HeartBeat_Event_ID", ReportingPageIndex},
    {"HeartBeat_Event_ID_CB", ReportingPageIndex},
};

// Falls back to the built-in Latin-1 title when the language has no phrase; an index matching no
// page, such as -1, gives an empty title.
QString pageTitle(int index)
{
    for (const WizardPageInfo& info : WizardPages) {
        if (info.index == index)
            return lang::widePhraseOr(info.titlePhrase, QString::fromLatin1(info.title));
    }
    return {};
}

QStringList changeRow(const loader::PendingChange& c, const WizardSheet& wizard)
{
    // The cells follow the column order that showChanges() and showComparison() declare: page,
    // setting, the module's value, then the new or template value.
    return {pageTitle(ChangeReview::pageOf(c.key, wizard)), c.name, ChangeReview::shownValue(c.key, c.held),
            ChangeReview::shownValue(c.key, c.value)};
}

} // namespace

int ChangeReview::pageOf(const QByteArray& key, const WizardSheet& wizard)
{
    const std::optional<config::ModuleSettings::KeyMatch> match = config::ModuleSettings::find(key);
    // A key that ModuleSettings does not know has no page.
    if (!match)
        return -1;
    for (const GroupPage& row : GroupPages) {
        if (row.group == match->setting->group)
            return row.page;
    }
    for (const KeyPage& row : KeyPages) {
        if (key == row.key)
            return row.page;
    }
    // Count marks a setting that belongs to no single item, so there is no control to search for.
    if (match->setting->item == config::ConfigItem::Count)
        return -1;
    const QString control = QString::fromLatin1(config::ConfigItems::info(match->setting->item).control);
    if (control.isEmpty())
        return -1;
    for (const WizardPageInfo& info : WizardPages) {
        // findChild searches the whole page, and the first page in WizardPages order that holds a
        // widget with that object name wins.
        if (wizard.page(info.index)->findChild<QWidget*>(control))
            return info.index;
    }
    return -1;
}

QString ChangeReview::shownValue(const QByteArray& key, const QByteArray& value)
{
    // An empty secret is shown as empty, so the list can still tell an unset secret from a set
    // one.
    if (!value.isEmpty() && config::ModuleSettings::isSecret(key))
        return QString::fromLatin1(config::SecretMask);
    return lang::toUnicode(value, lang::LanguageContext::instance().currentCodePage());
}

QList<int> ChangeReview::pagesOf(const QList<loader::PendingChange>& changes, const WizardSheet& wizard)
{
    QSet<int> pages;
    for (const loader::PendingChange& c : changes)
        pages.insert(pageOf(c.key, wizard));
    // Keys without a page are dropped; the result comes from a set, so its order is not defined.
    pages.remove(-1);
    return {pages.begin(), pages.end()};
}

void ChangeReview::showChanges(ChangeListDialog& dialog, const QList<loader::PendingChange>& changes,
                               const WizardSheet& wizard)
{
    using namespace lang::phrase;
    dialog.start(lang::widePhrase(ChangesTitle), lang::widePhrase(changes.isEmpty() ? NoChanges : ChangesHeading),
                 {lang::widePhrase(ColumnPage), lang::widePhrase(ColumnSetting), lang::widePhrase(ColumnOnModule),
                  lang::widePhrase(ColumnNewValue)});
    for (const loader::PendingChange& c : changes)
        dialog.addRow(changeRow(c, wizard));
    dialog.fitColumns();
    dialog.setButtons(lang::widePhrase(SendChangesButton), lang::widePhrase(CancelButton));
}

void ChangeReview::showVerification(ChangeListDialog& dialog, const loader::Verification& v)
{
    using namespace lang::phrase;
    // arg() fills the lowest-numbered placeholder first, so the difference count goes in before
    // the compared count.
    const QString heading = v.ok() ? lang::widePhrase(AllVerified).arg(v.compared)
                                   : lang::widePhrase(SomeDiffer).arg(v.differences.size()).arg(v.compared);
    dialog.start(lang::widePhrase(VerificationTitle), heading,
                 {lang::widePhrase(ColumnSetting), lang::widePhrase(ColumnSent), lang::widePhrase(ColumnOnModule)});
    for (const loader::ItemDifference& d : v.differences)
        dialog.addRow({d.name, shownValue(d.key, d.expected), shownValue(d.key, d.actual)});
    // The kept items appear only under their own group row, and only when there are any.
    if (!v.kept.isEmpty()) {
        dialog.addGroup(lang::widePhrase(KeptByModule));
        for (const loader::ItemDifference& d : v.kept)
            dialog.addRow({d.name, shownValue(d.key, d.expected), shownValue(d.key, d.actual)});
    }
    dialog.fitColumns();
    // Only the Close button remains, and setButtons() makes it the default.
    dialog.setButtons({}, lang::widePhrase(CloseButton));
    dialog.setBox({}, false);
}

void ChangeReview::showComparison(ChangeListDialog& dialog, const QString& templateName,
                                  const QList<loader::PendingChange>& changes, const WizardSheet& wizard)
{
    using namespace lang::phrase;
    dialog.start(lang::widePhrase(CompareTitle).arg(templateName),
                 lang::widePhrase(changes.isEmpty() ? CompareSame : CompareHeading),
                 {lang::widePhrase(ColumnPage), lang::widePhrase(ColumnSetting), lang::widePhrase(ColumnOnModule),
                  lang::widePhrase(ColumnInTemplate)});
    for (const loader::PendingChange& c : changes)
        dialog.addRow(changeRow(c, wizard));
    dialog.fitColumns();
    // showChanges() leaves the box as the caller set it; this function and showVerification() hide
    // it.
    dialog.setButtons(lang::widePhrase(LoadComparedTemplate), lang::widePhrase(LeaveComparedTemplate));
    dialog.setBox({}, false);
}

} // namespace qel::ui
