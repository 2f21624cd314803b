"""Phrases added after the event names (make_comps.py): The inputs, outputs and output-control pages.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps."""

PHRASES = {
}
