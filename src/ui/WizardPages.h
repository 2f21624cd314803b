#pragma once
// The eleven configuration pages of the "Wizard" sheet, by page index: the page's and its step's object
// names, the phrases of title and subtitle, and the English title the window shows before a language is
// applied. The step list shows them in this order; a step opens the page of its own index.

#include "PhraseNumbers.h"

#include <array>

namespace qel::ui {

struct WizardPageInfo
{
    int index;
    const char* page; // objectName of the page
    const char* step; // objectName of its step label
    int titlePhrase;
    int subtitlePhrase;
    const char* title;
};

inline constexpr std::array<WizardPageInfo, 11> WizardPages{{
    {0, "WPage1", "Step0", lang::phrase::UsersPageTitle, lang::phrase::UsersPageSubtitle, "Users"},
    {1, "WPage2", "Step1", lang::phrase::ReportingPageTitle, lang::phrase::ReportingPageSubtitle, "GPRS Reporting"},
    {2, "WPage3", "Step2", lang::phrase::InputsPageTitle, lang::phrase::InputsPageSubtitle, "Inputs"},
    {3, "WPage4", "Step3", lang::phrase::OutputsPageTitle, lang::phrase::OutputsPageSubtitle, "Outputs"},
    {4, "WPage5", "Step4", lang::phrase::OutputControlPageTitle, lang::phrase::OutputControlPageSubtitle,
     "Outputs control from distance"},
    {5, "WPage6", "Step5", lang::phrase::SecurityPageTitle, lang::phrase::SecurityPageSubtitle, "Security settings"},
    {6, "WPage7", "Step6", lang::phrase::ModemPageTitle, lang::phrase::ModemPageSubtitle, "GSM Modem Settings"},
    {7, "WPage11", "Step10", lang::phrase::AdvancedPageTitle, lang::phrase::AdvancedPageSubtitle, "Advanced settings"},
    {8, "WPage8", "Step7", lang::phrase::PhrasesPageTitle, lang::phrase::PhrasesPageSubtitle, "Phrases"},
    {9, "WPage10", "Step9", lang::phrase::ZoneVoicePageTitle, lang::phrase::ZoneVoicePageSubtitle,
     "Zone voice indexes"},
    {10, "WPage9", "Step8", lang::phrase::SummaryPageTitle, lang::phrase::SummaryPageSubtitle, "Summary"},
}};

// Page indexes the loader's rules name.
enum WizardPage {
    UsersPageIndex = 0,
    ReportingPageIndex = 1,
    InputsPageIndex = 2,
    OutputsPageIndex = 3,
    OutputControlPageIndex = 4,
    PhrasesPageIndex = 8,
    ZoneVoicePageIndex = 9,
    SummaryPageIndex = 10,
};

} // namespace qel::ui
