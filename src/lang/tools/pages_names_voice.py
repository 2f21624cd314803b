"""Components of the names and SMS phrases page and the zone voice page (WPage8, WPage10): objectName, class, (English, Lithuanian, Russian)."""

COMPONENTS = [
]
