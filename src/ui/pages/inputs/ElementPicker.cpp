/*
 * A one-row table that shows the two element slots of one alarm input, each as number, name and
 * drop-down arrow, with a spacer column between the slots. refresh reads the input's state from
 * the model. Clicking a used slot's name starts an inline edit, and an accepted text goes through
 * rename to the model's name list. Clicking its arrow opens a menu of the list's rows, and choose
 * stores the picked row in the input state. Until attach, names are not editable and every click
 * is ignored.
 */
#include "ElementPicker.h"

#include "CodePageValidator.h"
#include "TypedText.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>

namespace qel::ui {

namespace {

constexpr int NumberWidth = 30;
constexpr int NameWidth = 104;
constexpr int ArrowWidth = 18;
constexpr int SpacerWidth = 6;
// Widths in column order; they add up to 310 pixels, which the constructor adds to the frame
// allowance.
constexpr int ColumnWidths[ElementPicker::ColumnCount] = {NumberWidth, NameWidth, ArrowWidth, SpacerWidth,
                                                          NumberWidth, NameWidth, ArrowWidth};
constexpr int Slots = 2;
constexpr int NameColumns[Slots] = {ElementPicker::Name1, ElementPicker::Name2};
constexpr int NumberColumns[Slots] = {ElementPicker::Number1, ElementPicker::Number2};
constexpr int ArrowColumns[Slots] = {ElementPicker::Arrow1, ElementPicker::Arrow2};
// The small down-pointing triangle drawn in a used slot's arrow column.
const QString Arrow = QStringLiteral("\u25BE");

// The inline editor of a name: at most 16 characters of the code page; an accepted text is a rename.
class NameDelegate : public QStyledItemDelegate
{
public:
    NameDelegate(ElementPicker* picker, CodePageValidator* validator)
        : QStyledItemDelegate(picker), m_picker(picker), m_validator(validator)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("nameEditor"));
        editor->setMaxLength(ElementPicker::MaxNameLength);
        editor->setValidator(m_validator);
        editor->setFrame(false);
        return editor;
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // Only the two name columns are ever made editable, so any column other than Name1 means
        // slot 1.
        const int slot = index.column() == ElementPicker::Name1 ? 0 : 1;
        // The item's text is not written here: rename stores the name in the model, and only
        // refresh rewrites the cell.
        m_picker->rename(slot, static_cast<QLineEdit*>(editor)->text());
    }

private:
    ElementPicker* m_picker;
    CodePageValidator* m_validator;
};

} // namespace

ElementPicker::ElementPicker(const QString& objectName, int input, QWidget* parent)
    : QTableWidget(1, ColumnCount, parent), m_input(input), m_menu(new QMenu(this))
{
    setObjectName(objectName);
    m_menu->setObjectName(objectName + QStringLiteral("Choices"));
    horizontalHeader()->hide();
    // The arrows and the spacer are narrower than a header section may be by default.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->hide();
    setShowGrid(false);
    setSelectionMode(NoSelection);
    // Click focus only, so Tab passes over the table.
    setFocusPolicy(Qt::ClickFocus);
    // With no edit triggers, editing starts only from clickColumn through editItem, and only in a
    // used slot.
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame and a pixel of the last cell's border around the columns.
    int width = 2 * frameWidth() + 2;
    for (int c = 0; c < ColumnCount; ++c) {
        setColumnWidth(c, ColumnWidths[c]);
        width += ColumnWidths[c];
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(c == Name1 || c == Name2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        setItem(0, c, item);
    }
    // Fixed to exactly one row, which is why both scroll bars are turned off.
    setFixedSize(width, rowHeight(0) + 2 * frameWidth());
    connect(this, &QTableWidget::cellClicked, this, [this](int, int column) { clickColumn(column); });
}

void ElementPicker::attach(config::ConfigModel* model, CodePageValidator* validator)
{
    m_model = model;
    m_validator = validator;
    setItemDelegate(new NameDelegate(this, validator));
    // Name cells become editable only here, so no edit can start before a model exists.
    for (int column : NameColumns)
        item(0, column)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

int ElementPicker::slotOfColumn(int column) const
{
    for (int k = 0; k < Slots; ++k) {
        if (column == NameColumns[k] || column == ArrowColumns[k])
            return k;
    }
    // The number and spacer columns belong to no slot; callers treat -1 as nothing to do.
    return -1;
}

bool ElementPicker::shows(config::NameList list, int row) const
{
    if (!m_model)
        return false;
    // Both slots are checked; an unused slot never matches, even when its list and row do.
    for (const config::ElementSlot& slot : m_model->inputState(m_input).elements) {
        if (slot.inUse && slot.list == list && slot.row == row)
            return true;
    }
    return false;
}

void ElementPicker::refresh()
{
    if (!m_model)
        return;
    const config::InputState& s = m_model->inputState(m_input);
    for (int k = 0; k < Slots; ++k) {
        const config::ElementSlot& slot = s.elements[k];
        // An unused slot shows three empty cells.
        item(0, NumberColumns[k])->setText(slot.inUse ? QString::number(slot.number()) : QString());
        item(0, NameColumns[k])
            ->setText(slot.inUse ? lang::decodeTypedText(m_model->name(slot.list, slot.row)) : QString());
        item(0, ArrowColumns[k])->setText(slot.inUse ? Arrow : QString());
    }
}

void ElementPicker::clickColumn(int column)
{
    const int slot = slotOfColumn(column);
    // Number and spacer columns, unused slots and a missing model all do nothing.
    if (!m_model || slot < 0 || !m_model->inputState(m_input).elements[slot].inUse)
        return;
    if (column == NameColumns[slot])
        editItem(item(0, column));
    else
        openChoices(slot);
}

void ElementPicker::rename(int slot, const QString& text)
{
    if (!m_model || slot < 0 || slot >= Slots)
        return;
    const config::ElementSlot& element = m_model->inputState(m_input).elements[slot];
    // The text is cut to MaxNameLength before encoding; if encoding yields no bytes, the stored
    // name stays unchanged.
    const std::optional<QByteArray> name = lang::encodeTypedText(text.left(MaxNameLength)).bytes;
    if (!element.inUse || !name)
        return;
    m_model->setName(element.list, element.row, *name);
}

void ElementPicker::choose(int slot, int row)
{
    if (!m_model || slot < 0 || slot >= Slots)
        return;
    // A copy of the whole input state is changed and handed back, because setInputState takes the
    // full state.
    config::InputState s = m_model->inputState(m_input);
    config::ElementSlot& element = s.elements[slot];
    // Only rows 0 to choices - 1, the menu's entries, are accepted.
    if (!element.inUse || row < 0 || row >= element.choices)
        return;
    element.row = row;
    m_model->setInputState(m_input, s);
}

void ElementPicker::openChoices(int slot)
{
    // The menu is rebuilt at each opening, so it lists the names as they are now.
    m_menu->clear();
    const config::ElementSlot& element = m_model->inputState(m_input).elements[slot];
    for (int row = 0; row < element.choices; ++row) {
        // Captions count from offset: with offset 1 and three choices they read 1:, 2: and 3:, and
        // picking 2: stores row 1.
        const QString caption = QString::number(row + element.offset) + QStringLiteral(": ") +
                                lang::decodeTypedText(m_model->name(element.list, row));
        m_menu->addAction(caption, this, [this, slot, row] { choose(slot, row); });
    }
    const QRect cell = visualItemRect(item(0, NameColumns[slot]));
    // The menu opens at the bottom-left corner of the slot's name cell, mapped from the viewport
    // to screen coordinates.
    m_menu->popup(viewport()->mapToGlobal(cell.bottomLeft()));
}

} // namespace qel::ui
