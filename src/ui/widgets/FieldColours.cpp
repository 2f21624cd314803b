/*
 * Chooses an edit's background from its state in order of precedence: disabled takes the window
 * colour, then a held value, then required and empty, and otherwise the standard field colour.
 */
#include "FieldColours.h"

#include "HeldValue.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

namespace qel::ui {

void paintField(QLineEdit* edit, bool required)
{
    // The application's palette for this widget is used, not the edit's own, so a colour painted
    // earlier does not carry over.
    const QPalette standard = QApplication::palette(edit);
    QColor base = standard.color(QPalette::Active, QPalette::Base);
    if (!edit->isEnabled())
        base = standard.color(QPalette::Active, QPalette::Window);
    else if (HeldValue::isHeld(edit))
        base = HeldValueColour;
    else if (required && edit->text().isEmpty())
        base = RequiredEmptyColour;
    QPalette palette = edit->palette();
    // All three groups get the colour, so it shows whether the field is focused, unfocused or
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, base);
    edit->setPalette(palette);
}

} // namespace qel::ui
