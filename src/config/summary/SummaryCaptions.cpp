#include "SummaryCaptions.h"

#include "SummaryCaptionDefaults.h"

namespace qel::config {

// The table is generated from the language file's English lines (tools/data), so a caption is written once.
std::span<const SummaryCaptionDefault> summaryCaptionDefaults()
{
    return GeneratedSummaryCaptionDefaults;
}

QString defaultSummaryCaption(const QString& objectName)
{
    for (const SummaryCaptionDefault& row : GeneratedSummaryCaptionDefaults) {
        if (objectName == QLatin1String(row.objectName))
            return QString::fromUtf8(row.english);
    }
    return {};
}

} // namespace qel::config
