"""Phrases added after the event names (make_comps.py): Keyboard and assistive technology: accessible names and step keys.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps."""

PHRASES = {
    366: ("Voice phrases", "Balso frazės", "Голосовые фразы"),
}
