"""Components of the summary page (WPage9): objectName, class, (English, Lithuanian, Russian)."""

COMPONENTS = [
    ("exportPdfButton", "TTntButton", ("Export PDF", "Eksportuoti PDF", "Экспорт в PDF")),
]
