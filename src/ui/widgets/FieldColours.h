#pragma once
// The background of an input field: light red while it is required and empty, grey while it is disabled,
// light yellow while it shows a value the module holds that the field does not offer (HeldValue),
// otherwise the window's field colour. The colours only warn; the checks before sending refuse.

#include <QColor>

class QLineEdit;

namespace qel::ui {

inline const QColor RequiredEmptyColour{255, 234, 234};
inline const QColor HeldValueColour{255, 243, 196};

// Paints the edit for its current text and enabled state.
void paintField(QLineEdit* edit, bool required);

} // namespace qel::ui
