#pragma once
// The link's logging category ("qel.link"), shared by the link and its read-out walk.

#include <QLoggingCategory>

namespace qel {

Q_DECLARE_LOGGING_CATEGORY(lcLink)

} // namespace qel
