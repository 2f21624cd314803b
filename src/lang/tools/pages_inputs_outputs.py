"""Components of the inputs, outputs and output-control pages (WPage3, WPage4, WPage5): objectName, class, (English, Lithuanian, Russian)."""

COMPONENTS = [
]
