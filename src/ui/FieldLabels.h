#pragma once
// Labelled fields for keyboard and assistive technology. Pages put a caption beside its field in a layout
// row; here the caption becomes the field's buddy (its mnemonic focuses the field) and the field is
// announced by that caption, not by the group box it sits in.

#include <QString>

class QWidget;

namespace qel::ui {

// Pairs every label without a buddy with the field beside it in the layouts under root: the next cell of
// a grid row (or the cell below when nothing stands beside it), the field role of a form row, the next
// item of a box. A field is a control that takes the focus and has no caption of its own (line edits,
// combo boxes, spin boxes, lists); the pairing skips a neighbour that is another label or a captioned
// button.
void pairLabelsWithFields(QWidget* root);

// Every field under root that is a label's buddy takes the label's caption as its accessible name, a field
// right after a check box or radio button (in the same layout) that button's caption; a list, grid or text
// view without either takes the name of its group box or of the container it is on. Run again whenever
// the captions change (a language applied).
void nameLabelledFields(QWidget* root);

// A caption as it is announced: without mnemonic marks and without the trailing colon.
QString announcedCaption(const QString& caption);

} // namespace qel::ui
