"""Components of the summary page (WPage9): objectName, class, (English, Lithuanian, Russian)."""

COMPONENTS = [
]
