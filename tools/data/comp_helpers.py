"""Helpers for the component tables of make_comps.py and its page modules."""


def leds(prefix, rows):
    """The lights of one group of the Log page, named as the page names them: the group's prefix, the caption
    without spaces with each word capitalised, and "Led" ("requestCheckPresentLed"). A row's optional fourth
    entry is the caption the name is made of, where the English caption shown has changed since the name was
    fixed ("Check presence" keeps "requestCheckPresentLed")."""
    def name(caption):
        return "".join(word[:1].upper() + word[1:] for word in caption.replace("-", " ").split())
    return [(prefix + name(row[3] if len(row) > 3 else row[0]) + "Led", "TVrLed", tuple(row[:3])) for row in rows]
