#pragma once
// The summary as plain text for a terminal: headings underlined with "=", input and output titles with
// "-", labels and values in two aligned columns, a blank line between sections.

#include "SummaryDocument.h"

namespace qel::config {

QString summaryPlainText(const SummaryDocument& summary);

} // namespace qel::config
