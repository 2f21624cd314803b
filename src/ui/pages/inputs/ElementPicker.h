#pragma once
// The element picker of an input's event (VTIN1 .. VTIN6): one row with the event's two element slots side
// by side (number, name, arrow; a spacer between them). Clicking a name renames that element everywhere
// (every picker, grid and list shows the model's name list); clicking an arrow offers the slot's choices.

#include "ConfigModel.h"

#include <QTableWidget>

class QMenu;

namespace qel::ui {

class CodePageValidator;

class ElementPicker : public QTableWidget
{
    Q_OBJECT
public:
    enum Column { Number1, Name1, Arrow1, Spacer, Number2, Name2, Arrow2, ColumnCount };
    static constexpr int MaxNameLength = 16;

    ElementPicker(const QString& objectName, int input, QWidget* parent = nullptr);
    void attach(config::ConfigModel* model, CodePageValidator* validator);

    // Draws the slots as the model holds them.
    void refresh();
    // Whether the picker shows a name of that list's row (the rename of one reaches it).
    bool shows(config::NameList list, int row) const;

    // The choice menu of the last arrow click (its items are made anew at each click).
    QMenu* choiceMenu() const { return m_menu; }
    // What a click on a column does: the name opens the inline editor, the arrow the choice menu.
    void clickColumn(int column);
    // The inline editor's accepted text (also called by tests).
    void rename(int slot, const QString& text);
    void choose(int slot, int row);

private:
    int slotOfColumn(int column) const;
    void openChoices(int slot);

    config::ConfigModel* m_model = nullptr;
    CodePageValidator* m_validator = nullptr;
    int m_input;
    QMenu* m_menu;
};

} // namespace qel::ui
