"""Phrases added after the event names (make_comps.py): The Main Screen's work modes, the access-PIN check and the template name.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps."""

PHRASES = {
}
