/*
 * Rewrites the ToUnicode maps inside a finished PDF so that copied text yields the characters the
 * program printed. A table built once from the list font pairs the lowest code point of a shared
 * glyph with a better-ranked one. MendPdfTextMapping finds the maps through the cross-reference
 * table, renames their destinations and then corrects the stored offsets, since a map may change
 * length. When a lookup or parse step reports failure, the input comes back unchanged rather than
 * half edited.
 */
#include "desktop/pdftextmap.h"

#include <QFont>
#include <QList>
#include <QRawFont>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/encoding.h"
#include "desktop/printing.h"

namespace wv {
namespace {

bool IsRadical(char16_t c) { return c >= 0x2E80 && c <= 0x2FDF; }
bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }
// The unified ideographs, before those of extension A (胶 U+80F6 before U+3B35).
bool IsIdeograph(char16_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
bool IsRareIdeograph(char16_t c) { return c >= 0x3400 && c <= 0x4DBF; }
// The full-width forms of Chinese text (／ before the division slash ∕).
bool IsFullWidth(char16_t c) { return (c >= 0xFF01 && c <= 0xFF5E) || (c >= 0xFFE0 && c <= 0xFFE6); }

bool InCodePage936(char16_t c) {
  const QString one(QChar{c});
  return ToCp936(one.toStdString()).has_value();
}

// Lower is the better name for a glyph drawn for several code points.
int Rank(char16_t c) {
  if (IsIdeograph(c)) return 0;
  if (IsRareIdeograph(c)) return 1;
  if (IsFullWidth(c)) return 2;
  // Tested before the code page, so a control character that code page 936 can encode still ranks
  // last.
  if (IsControl(c) || IsRadical(c)) return 5;
  return InCodePage936(c) ? 3 : 4;
}

QHash<char16_t, char16_t> BuildNames() {
  QRawFont face = QRawFont::fromFont(QFont(QString::fromUtf8(kListFontFamily)));
  QList<QChar> chars;
  // The counter is wider than char16_t because a 16-bit one would wrap after 0xFFFF and never end
  // the loop. Surrogates are skipped, as they are no characters on their own.
  for (char32_t c = 1; c < 0x10000; ++c)
    if (c < 0xD800 || c >= 0xE000) chars << QChar(static_cast<char16_t>(c));
  std::vector<quint32> glyphs(static_cast<size_t>(chars.size()));
  int count = static_cast<int>(chars.size());
  if (!face.isValid() || !face.glyphIndexesForChars(chars.constData(), count, glyphs.data(), &count)) return {};
  // Per glyph: the lowest code point (the writer's name) and the best one.
  std::map<quint32, std::pair<char16_t, char16_t>> named;
  for (int i = 0; i < count; ++i) {
    // Glyph 0 stands for a character the font lacks; keeping it would lump all of those together
    // as one shared glyph.
    if (glyphs[i] == 0) continue;
    const char16_t c = chars[i].unicode();
    auto [it, fresh] = named.try_emplace(glyphs[i], c, c);
    // Code points arrive in ascending order, so the first one stored is the lowest, and the strict
    // comparison keeps the lower of two equal ranks. For a shared glyph, U+2F0A enters with rank
    // 5, then U+5165 with rank 0 replaces it as the best name.
    if (!fresh && Rank(c) < Rank(it->second.second)) it->second.second = c;
  }
  QHash<char16_t, char16_t> names;
  for (const auto& [glyph, pair] : named)
    if (pair.first != pair.second) names.insert(pair.first, pair.second);
  return names;
}

// One destination of a text map: four hex digits naming one character of
// the basic plane; anything longer is left alone.
std::optional<char16_t> Single(const QByteArray& hex) {
  if (hex.size() != 4) return std::nullopt;
  bool ok = false;
  const uint value = hex.toUInt(&ok, 16);
  return ok ? std::optional<char16_t>(static_cast<char16_t>(value)) : std::nullopt;
}

QByteArray Hex(char16_t c) { return QByteArray::number(c, 16).toUpper().rightJustified(4, '0'); }

QByteArray Renamed(const QByteArray& hex, const QHash<char16_t, char16_t>& names) {
  const auto c = Single(hex);
  if (!c || !names.contains(*c)) return hex;
  return Hex(names.value(*c));
}

// The tokens of a text map's section: <hex>, [ and ].
std::vector<QByteArray> Tokens(const QByteArray& text) {
  std::vector<QByteArray> out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '[' || ch == ']') {
      out.push_back(QByteArray(1, ch));
    } else if (ch == '<') {
      const qsizetype end = text.indexOf('>', i);
      if (end < 0) return {};
      out.push_back(text.mid(i + 1, end - i - 1));
      i = end;
    }
  }
  return out;
}

// A bfrange section with each destination renamed; a run of consecutive
// characters that holds a renamed one is written out one by one.
std::optional<QByteArray> RenameRanges(const QByteArray& section, const QHash<char16_t, char16_t>& names) {
  const auto t = Tokens(section);
  QByteArray out = "\n";
  for (size_t i = 0; i < t.size();) {
    // Each entry takes three parts: first code, last code and either one destination or a
    // bracketed list. A leftover of one or two tokens fails the section.
    if (i + 2 >= t.size()) return std::nullopt;
    const QByteArray& from = t[i];
    const QByteArray& to = t[i + 1];
    out += '<' + from + "> <" + to + "> ";
    if (t[i + 2] == "[") {
      out += '[';
      i += 3;
      while (i < t.size() && t[i] != "]") out += '<' + Renamed(t[i++], names) + "> ";
      if (i == t.size()) return std::nullopt;
      out += "]\n";
      ++i;
      continue;
    }
    const auto first = Single(from), last = Single(to), base = Single(t[i + 2]);
    bool touched = false;
    // A single destination stands for a run that counts upwards, so each value in it has to be
    // checked, not just the base. With <0003> <0005> <2F09> the run is 2F09, 2F0A, 2F0B; if only
    // 2F0A is renamed, to 5165, the output is [<2F09> <5165> <2F0B> ].
    if (first && last && base && *last >= *first)
      for (uint k = 0; k <= uint(*last - *first); ++k) touched |= names.contains(char16_t(*base + k));
    if (!touched) {
      out += '<' + Renamed(t[i + 2], names) + ">\n";
    } else {
      out += '[';
      for (uint k = 0; k <= uint(*last - *first); ++k) out += '<' + Renamed(Hex(char16_t(*base + k)), names) + "> ";
      out += "]\n";
    }
    i += 3;
  }
  return out;
}

std::optional<QByteArray> RenameChars(const QByteArray& section, const QHash<char16_t, char16_t>& names) {
  const auto t = Tokens(section);
  if (t.size() % 2 != 0) return std::nullopt;
  QByteArray out = "\n";
  for (size_t i = 0; i < t.size(); i += 2) out += '<' + t[i] + "> <" + Renamed(t[i + 1], names) + ">\n";
  return out;
}

// The text map with its destinations renamed.
std::optional<QByteArray> RenameMap(QByteArray map, const QHash<char16_t, char16_t>& names) {
  for (const auto& [open, close, rename] :
       {std::tuple{QByteArray("beginbfrange"), QByteArray("endbfrange"), &RenameRanges},
        std::tuple{QByteArray("beginbfchar"), QByteArray("endbfchar"), &RenameChars}}) {
    qsizetype from = 0;
    while ((from = map.indexOf(open, from)) >= 0) {
      const qsizetype start = from + open.size();
      const qsizetype end = map.indexOf(close, start);
      if (end < 0) return std::nullopt;
      const auto renamed = rename(map.mid(start, end - start), names);
      if (!renamed) return std::nullopt;
      map.replace(start, end - start, *renamed);
      // Continues behind the closing keyword, measured by the new text, because the section may
      // have grown.
      from = start + renamed->size() + close.size();
    }
  }
  return map;
}

struct XrefEntry {
  qsizetype at;  // where the entry's ten-digit offset is written
  qsizetype offset;
};

// The cross-reference table of a document written in one piece: the place
// of every object, and where the number after startxref stands.
struct Xref {
  std::map<int, XrefEntry> objects;
  qsizetype tableAt = -1;
  qsizetype startAt = -1;  // the digits after "startxref\n"
};

// The last startxref gives the table's position, and the objects in use are collected by number.
// Returns nothing when that position does not hold a plain "xref" table.
std::optional<Xref> ReadXref(const QByteArray& pdf) {
  Xref x;
  const qsizetype keyword = pdf.lastIndexOf("startxref");
  if (keyword < 0) return std::nullopt;
  x.startAt = keyword + 9;
  while (x.startAt < pdf.size() && (pdf[x.startAt] == '\n' || pdf[x.startAt] == '\r')) ++x.startAt;
  bool ok = false;
  x.tableAt = pdf.mid(x.startAt, 20).split('\n').value(0).trimmed().toLongLong(&ok);
  if (!ok || !pdf.mid(x.tableAt).startsWith("xref")) return std::nullopt;
  qsizetype at = pdf.indexOf('\n', x.tableAt) + 1;
  while (at > 0 && at < pdf.size() && !pdf.mid(at).startsWith("trailer")) {
    const qsizetype eol = pdf.indexOf('\n', at);
    const QList<QByteArray> head = pdf.mid(at, eol - at).trimmed().split(' ');
    if (eol < 0 || head.size() != 2) return std::nullopt;
    const int first = head[0].toInt(), count = head[1].toInt();
    at = eol + 1;
    // Table entries are exactly 20 bytes: ten offset digits, a space, five generation digits, a
    // space, the letter at index 17 and a two-byte line end. A header "0 12" thus covers objects 0
    // to 11 in 240 bytes. Free entries are left out.
    for (int k = 0; k < count; ++k, at += 20) {
      if (at + 20 > pdf.size()) return std::nullopt;
      if (pdf[at + 17] == 'n') x.objects[first + k] = {at, pdf.mid(at, 10).toLongLong()};
    }
  }
  return x;
}

}  // namespace

const QHash<char16_t, char16_t>& PrintedCharacterNames() {
  // Built on the first call and kept from then on. It asks the font system for a face, so the
  // application object must exist by then.
  static const QHash<char16_t, char16_t> names = BuildNames();
  return names;
}

QByteArray MendPdfTextMapping(const QByteArray& pdf) {
  const auto xref = ReadXref(pdf);
  if (!xref) return pdf;
  const QHash<char16_t, char16_t>& names = PrintedCharacterNames();
  // The text maps, each an object "N 0 obj << /Length L >> stream ... endstream endobj".
  struct Edit {
    qsizetype at, length;
    QByteArray text;
  };
  std::vector<Edit> edits;
  static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
  static const QRegularExpression head(QStringLiteral("^(\\d+) 0 obj\\s*<<\\s*/Length (\\d+)\\s*>>\\s*stream\\r?\\n"));
  std::vector<int> maps;
  // Latin-1 turns each byte into one character, so lengths matched in the string are also byte
  // counts in the document.
  for (auto m = toUnicode.globalMatch(QString::fromLatin1(pdf)); m.hasNext();) maps.push_back(m.next().captured(1).toInt());
  std::sort(maps.begin(), maps.end());
  // Fonts may share a map; without this it would be edited twice at the same place.
  maps.erase(std::unique(maps.begin(), maps.end()), maps.end());
  for (int object : maps) {
    const auto found = xref->objects.find(object);
    if (found == xref->objects.end()) return pdf;
    const qsizetype at = found->second.offset;
    const auto h = head.match(QString::fromLatin1(pdf.mid(at, 200)));
    // The pattern allows no dictionary key besides Length, so a compressed map is not recognised
    // and the whole document is left alone. The number must also be that of the object looked up.
    if (!h.hasMatch() || h.captured(1).toInt() != object) return pdf;
    const qsizetype bodyAt = at + h.capturedLength(0);
    const qsizetype length = h.captured(2).toLongLong();
    const QByteArray tail = "endstream\nendobj\n";
    qsizetype end = pdf.indexOf(tail, bodyAt + length);
    if (end < 0) return pdf;
    end += tail.size();
    const auto renamed = RenameMap(pdf.mid(bodyAt, length), names);
    if (!renamed) return pdf;
    if (*renamed == pdf.mid(bodyAt, length)) continue;
    QByteArray text = QByteArray::number(object) + " 0 obj\n<< /Length " + QByteArray::number(renamed->size()) +
                      " >>\nstream\n" + *renamed + "\n" + tail;
    edits.push_back({at, end - at, text});
  }
  if (edits.empty()) return pdf;
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });
  // How far a place of the old document moves in the new one.
  auto moved = [&](qsizetype offset) {
    qsizetype shift = 0;
    for (const Edit& e : edits)
      if (e.at < offset) shift += e.text.size() - e.length;
    return offset + shift;
  };
  QByteArray out = pdf;
  // Offsets are overwritten ten digits for ten, which shifts nothing, so the positions taken from
  // the old document still hold.
  for (const auto& [object, entry] : xref->objects)
    out.replace(entry.at, 10, QByteArray::number(moved(entry.offset)).rightJustified(10, '0'));
  const QByteArray oldStart = QByteArray::number(xref->tableAt);
  out.replace(xref->startAt, oldStart.size(), QByteArray::number(moved(xref->tableAt)));
  // The bodies go in last and from the back, so that a replacement never shifts the place of one
  // still to come.
  for (auto e = edits.rbegin(); e != edits.rend(); ++e) out.replace(e->at, e->length, e->text);
  return out;
}

}  // namespace wv
