"""Phrases added after the event names (make_comps.py): Texts of the window and its dialogs that were English in every language: prompts, errors, print and PDF words.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps."""

PHRASES = {
}
