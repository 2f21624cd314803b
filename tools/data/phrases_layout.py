"""Phrases added after the event names (make_comps.py): Layout and the running window.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps."""

PHRASES = {
}
