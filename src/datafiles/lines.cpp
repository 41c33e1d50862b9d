/*
 * Reads one line at a time into a text and the spans of its fields. next() first tries quick(),
 * which takes only lines whose fields are all quoted, and leaves other shapes to parse(). Both
 * measure the fields on the raw bytes in rawSpans_; a pure ASCII line then stays a view of the
 * caller's data, while other lines are rebuilt by decode() in utf8_. So text_ and spans_ hold only
 * until the next line is read, and the caller's data must outlive their use.
 */
#include "datafiles/lines.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "datafiles/encoding.h"

namespace wv {
namespace {

// Not known which fields have other bytes: each is looked at.
constexpr uint32_t kUnknown = ~uint32_t{0};

}  // namespace

bool IsBlank(std::string_view line) {
  for (char c : line)
    if (c != ' ' && c != '\t') return false;
  return true;
}

std::string BadLinesMessage(const std::string& fileName, const std::vector<int>& lines) {
  std::string list;
  size_t shown = 0;
  for (int n : lines) {
    // The list stops after ten numbers, but the message still gives the full count.
    if (shown == 10) {
      list += " …";
      break;
    }
    if (shown++) list += "、";
    list += std::to_string(n);
  }
  return "数据文件 " + fileName + " 中有 " + std::to_string(lines.size()) + " 行无法读取（第 " + list +
         " 行），已跳过。这些行在文件中保持原样。";
}

bool LineParser::parse(std::string_view raw, int fieldCount) {
  if (fieldCount > kRecordPositions || fieldCount < 1) return false;
  if (!SplitSpans(raw, rawSpans_) || static_cast<int>(rawSpans_.size()) != fieldCount) return false;
  if (IsAscii(raw)) {
    text_ = raw;
    // Swapping rather than copying lets both vectors keep their memory for the next line.
    spans_.swap(rawSpans_);
    return true;
  }
  return decode(raw, kUnknown);
}

// Only the fields with other bytes are converted: the line is copied as it
// is around them into room kept from line to line, and the fields after a
// converted one move by the difference in length.
bool LineParser::decode(std::string_view raw, uint32_t fieldsWithOtherBytes) {
  // Half as much again, since a two-byte character usually becomes three bytes: ten raw bytes get
  // room for sixteen.
  const size_t room = raw.size() + raw.size() / 2 + 1;
  if (utf8_.size() < room) utf8_.resize(room);
  size_t used = 0, copied = 0;
  spans_.resize(rawSpans_.size());
  for (size_t k = 0; k < rawSpans_.size(); ++k) {
    const FieldSpan& s = rawSpans_[k];
    const std::string_view field = raw.substr(s.begin, s.size);
    if (!(fieldsWithOtherBytes & (uint32_t{1} << k)) || (fieldsWithOtherBytes == kUnknown && IsAscii(field))) {
      // An ASCII field is not copied yet, only placed where it will land. In a line of one
      // two-byte character and A, both quoted, the first field ends at raw byte 3 and at UTF-8
      // byte 4, so A moves from 6 to 6 - 3 + 4 = 7.
      spans_[k] = {s.begin - copied + used, s.size};
      continue;
    }
    std::memcpy(utf8_.data() + used, raw.data() + copied, s.begin - copied);
    used += s.begin - copied;
    const size_t begin = used;
    if (char* end = WriteFromCp936(field, utf8_.data() + used)) {
      used = static_cast<size_t>(end - utf8_.data());
    } else {
      std::string text;
      if (!AppendFromCp936(field, text)) return false;
      // Growing by a whole line's room again leaves space for the fields and separators still to
      // come.
      if (utf8_.size() < used + text.size() + room) utf8_.resize(used + text.size() + room);
      std::memcpy(utf8_.data() + used, text.data(), text.size());
      used += text.size();
    }
    spans_[k] = {begin, used - begin};
    copied = s.begin + s.size;
  }
  std::memcpy(utf8_.data() + used, raw.data() + copied, raw.size() - copied);
  used += raw.size() - copied;
  text_ = std::string_view(utf8_.data(), used);
  return true;
}

namespace {

// The first quote or line feed from p on (end when there is none); sets
// other when a byte before it is outside the ASCII range.
const char* QuoteOrLineFeed(const char* p, const char* end, bool& other) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"'), lineFeed = _mm_set1_epi8('\n');
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned hits = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, lineFeed))));
    const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
    if (hits) {
      const unsigned at = static_cast<unsigned>(__builtin_ctz(hits));
      // Only bytes before the hit count: with the hit at 5 the mask is 0x1F, so bytes of the next
      // field do not mark this one.
      other = other || (high & ((1u << at) - 1)) != 0;
      return p + at;
    }
    other = other || high != 0;
    p += 16;
  }
#endif
  for (; p < end; ++p) {
    if (*p == '"' || *p == '\n') return p;
    other = other || static_cast<unsigned char>(*p) >= 0x80;
  }
  return end;
}

}  // namespace

bool LineParser::quick(const char* line, const char* end, int fieldCount, const char*& next, bool& decoded) {
  const size_t n = static_cast<size_t>(fieldCount);
  rawSpans_.resize(n);
  uint32_t other = 0;
  const char* field = line + 1;  // past the opening quote
  for (size_t k = 0;; ++k) {
    bool otherBytes = false;
    const char* close = QuoteOrLineFeed(field, end, otherBytes);
    if (close == end || *close != '"') return false;
    rawSpans_[k] = {static_cast<size_t>(field - line), static_cast<size_t>(close - field)};
    if (otherBytes) other |= uint32_t{1} << k;
    const char* after = close + 1;
    if (k + 1 < n) {
      // A doubled quote inside a field also ends up here, as the byte after it is no comma, and
      // the line goes the general way.
      if (end - after < 2 || after[0] != ',' || after[1] != '"') return false;
      field = after + 2;
      continue;
    }
    // The last field: the line ends right after its quote.
    if (after == end)
      next = end;
    else if (*after == '\n')
      next = after + 1;
    else if (*after == '\r' && end - after == 1)
      next = end;
    else if (*after == '\r' && after[1] == '\n')
      next = after + 2;
    else
      return false;
    // The line end stays out of the text: two quoted one-letter fields with CR LF give seven
    // bytes, while next moves nine.
    const std::string_view raw(line, static_cast<size_t>(after - line));
    if (other == 0) {
      text_ = raw;
      spans_.swap(rawSpans_);
      decoded = true;
    } else {
      decoded = decode(raw, other);
    }
    // True even when decoding failed: the shape is settled, and next() reports the line as bad
    // without splitting it again.
    return true;
  }
}

// Needs pos below data.size(), as the first byte is read unchecked.
LineKind LineParser::next(std::string_view data, size_t& pos, int fieldCount) {
  const char* begin = data.data() + pos;
  const char* end = data.data() + data.size();
  const char* after = nullptr;
  bool decoded = false;
  if (fieldCount >= 1 && fieldCount <= kRecordPositions && *begin == '"' && quick(begin, end, fieldCount, after, decoded)) {
    pos = static_cast<size_t>(after - data.data());
    return decoded ? LineKind::Record : LineKind::Bad;
  }
  const void* hit = std::memchr(begin, '\n', static_cast<size_t>(end - begin));
  const char* lineEnd = hit ? static_cast<const char*>(hit) : end;
  // pos moves before the line is judged, so a blank or bad line cannot hold up the walk.
  pos = hit ? static_cast<size_t>(lineEnd + 1 - data.data()) : data.size();
  std::string_view line(begin, static_cast<size_t>(lineEnd - begin));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (IsBlank(line)) return LineKind::Blank;
  return parse(line, fieldCount) ? LineKind::Record : LineKind::Bad;
}

}  // namespace wv
