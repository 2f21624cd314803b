"""Components of the users, security, GSM modem and advanced settings pages (WPage1, WPage6, WPage7, WPage11): objectName, class, (English, Lithuanian, Russian)."""

COMPONENTS = [
]
