#pragma once
// The summary as rich text: each section after a separator line of 114 underscores and an empty line, its
// heading underlined, each item on its own line with the label in bold and the value after a tab; the
// title lines of inputs and outputs blue. Three tab stops keep the values in columns.

#include "SummaryDocument.h"

#include <QFont>

class QTextDocument;

namespace qel::config {

inline constexpr int SeparatorLength = 114;

// Replaces the content of document with the summary, written in font.
void renderSummaryRichText(const SummaryDocument& summary, QTextDocument* document, const QFont& font);

} // namespace qel::config
