#pragma once
// The refusal of text that cannot be stored, shared by every editor box:
// a comma ("警告："), an ASCII double quote ("提示："), and anything else a
// data file cannot hold (a line break, a character outside code page 936)
// or a report cannot show in its columns (a tab), each named in the comma's
// words under its title.  After the message the box keeps the focus with
// its whole text selected.
#include <cstddef>
#include <vector>

namespace wv {

class TextBox;

// True when the box's text was refused (the message has been shown).
bool RefuseEntry(TextBox* box);

// The same for a box whose text is never stored (a search condition): only
// the comma is refused.
bool RefuseComma(TextBox* box);

// A box whose field takes at most `width` places (EntryWidth): true when
// its text is wider and was refused with a message that gives the width.
bool RefuseWiderThan(TextBox* box, size_t width);

// Checks the boxes in order and refuses the first one that cannot be stored;
// true when one was refused.  A save runs this over all of its boxes, so a
// click on the save button cannot pass what Enter would refuse.
bool RefuseAnyEntry(const std::vector<TextBox*>& boxes);

}  // namespace wv
