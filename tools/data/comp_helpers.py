"""Helpers for the component tables of make_comps.py and its page modules."""


def leds(prefix, rows):
    """The lights of one group of the Log page, named as the page names them: the group's prefix, the caption
    without spaces with each word capitalised, and "Led" ("requestCheckPresentLed")."""
    def name(caption):
        return "".join(word[:1].upper() + word[1:] for word in caption.replace("-", " ").split())
    return [(prefix + name(english) + "Led", "TVrLed", (english, lithuanian, russian))
            for english, lithuanian, russian in rows]
