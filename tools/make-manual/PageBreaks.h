#pragma once

class QTextDocument;

// Moves a heading that would end a page, with the subheadings right under it, to the top of the next page,
// so that it starts on the same page as the first two lines of its text; and moves a short table that would
// be cut in two onto the next page as a whole (together with the headings right above it). The document must
// be paginated (a page size set); breaks are only added, before the first element that needs one, and the
// layout is checked again after each one, since every break moves all that follows.
void placePageBreaks(QTextDocument& document);
