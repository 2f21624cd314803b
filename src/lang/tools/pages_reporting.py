"""Components of the GPRS reporting page (WPage2): objectName, class, (English, Lithuanian, Russian)."""

COMPONENTS = [
]
