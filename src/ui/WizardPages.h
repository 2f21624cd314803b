#pragma once
// The eleven configuration pages of the "Wizard" sheet, by page index: the page's and its step's object
// names, the phrases of title and subtitle, and the English title the window shows before a language is
// applied. The step list shows them in this order; a step opens the page of its own index.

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
    {0, "WPage1", "Step0", 55, 56, "Users"},
    {1, "WPage2", "Step1", 57, 58, "GPRS Reporting"},
    {2, "WPage3", "Step2", 59, 60, "Inputs"},
    {3, "WPage4", "Step3", 61, 62, "Outputs"},
    {4, "WPage5", "Step4", 63, 64, "Outputs control from distance"},
    {5, "WPage6", "Step5", 65, 66, "Security settings"},
    {6, "WPage7", "Step6", 67, 68, "GSM Modem Settings"},
    {7, "WPage11", "Step10", 147, 148, "Advanced settings"},
    {8, "WPage8", "Step7", 90, 91, "Phrases"},
    {9, "WPage10", "Step9", 149, 150, "Zone voice indexes"},
    {10, "WPage9", "Step8", 69, 70, "Summary"},
}};

// Page indexes the loader's rules name.
enum WizardPage {
    UsersPageIndex = 0,
    ReportingPageIndex = 1,
    InputsPageIndex = 2,
    OutputsPageIndex = 3,
    OutputControlPageIndex = 4,
    PhrasesPageIndex = 8,
    SummaryPageIndex = 10,
};

} // namespace qel::ui
