"""Phrases added after the event names (make_comps.py): Values the module holds that the controls cannot show.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps."""

PHRASES = {
}
