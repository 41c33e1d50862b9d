#pragma once
// The text a user copies out of a printed document.  Qt's PDF writer names
// each glyph of an embedded font after the lowest code point that the font
// draws with it, and the CJK faces draw a Kangxi radical with the glyph of its
// character (U+2F0A and 入 U+5165 share one): copied or searched, 入库 came
// out as radicals.  The mend names every glyph after the character a text of
// the program holds for it.
#include <QByteArray>
#include <QHash>

namespace wv {

// For the code points Qt's writer would name a glyph of the printed face
// after, the character the program's texts hold for that glyph: a CJK
// ideograph before anything else, then a full-width form, then what code
// page 936 can hold; a control character or a radical only when the glyph
// is nothing else.
const QHash<char16_t, char16_t>& PrintedCharacterNames();

// The document with the text mapping of its fonts (their ToUnicode maps)
// named after the printed characters.  A document laid out in a way this
// does not know comes back as it was.
QByteArray MendPdfTextMapping(const QByteArray& pdf);

}  // namespace wv
