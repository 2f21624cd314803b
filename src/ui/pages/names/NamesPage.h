#pragma once
// The names and phrases page (WPage8): the five name lists, the SMS phrases and the two additional SMS
// texts, each a view of the configuration; "Set default" restores all of them.

#include "ConfigPage.h"
#include "ConfigRecords.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qel::ui {

class TextGrid;

class NamesPage : public ConfigPage
{
    Q_OBJECT
public:
    explicit NamesPage(QWidget* parent = nullptr);

    void attach(const PageContext& context) override;
    void applyLanguage() override;

    // Zones, PGMs, users, modules, partitions (the order of the page), and the SMS phrases.
    TextGrid* nameGrid(config::NameList list) const;
    TextGrid* smsPhraseGrid() const { return m_smsPhrases; }
    QLineEdit* additionalSmsEdit(int index) const { return m_additionalSms[index]; }
    QPushButton* setDefaultButton() const { return m_setDefault; }

private:
    void showRefusal(const QString& message);
    void showAdditionalSms(int index);
    void additionalSmsEdited(int index, const QString& text);
    void refreshAll();
    void setDefaults();

    std::array<TextGrid*, 5> m_nameGrids{};
    TextGrid* m_smsPhrases = nullptr;
    std::array<QLineEdit*, 2> m_additionalSms{};
    QPushButton* m_setDefault = nullptr;
};

} // namespace qel::ui
