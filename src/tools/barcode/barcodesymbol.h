#pragma once
// The barcode of one label: the settings a label element takes, the value
// made ready for its symbology (padding, check digits, start and stop
// characters, FIM letters, repair or blanking of invalid values), and the
// symbol that zint encodes from it, as bars and texts in symbol units.
#include <QColor>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace wv::barcode {

// The eleven styles of the label window, by their leading number.
enum Style {
  kUpcA = 0,
  kUpcE = 1,
  kEan13 = 2,
  kEan8 = 3,
  kCaseCode = 4,
  kCodabar = 5,
  kCode39 = 6,
  kCode128 = 7,
  kPostnet = 8,
  kFim = 9,
  kJapanPost = 10,
};
inline constexpr int kStyleCount = 11;

struct BarcodeSettings {
  int style = kCode128;
  int subStyle = 0;    // 0 to 3, see each style
  int validation = 0;  // 0 as given (blank when invalid), 1 repaired or start/stop added
  int lineWeight = 3;  // 0 to 7; 3 is the normal bar width
  int direction = 0;   // 0 to 3: 0, 90, 180, 270 degrees anticlockwise
  bool showData = true;
  QString value;
  QColor backColor = Qt::white;
  QColor barColor = Qt::black;

  bool operator==(const BarcodeSettings&) const = default;
};

// What zint is given for a value, or nothing when the value is blanked.
struct ZintInput {
  int symbology = 0;
  std::string data;  // UTF-8
  int option2 = 0;
  bool showText = true;
  QString textOverride;  // when not empty, shown instead of zint's own text
};
std::optional<ZintInput> PrepareValue(const BarcodeSettings& settings);

// The GS1 modulo-10 check digit of a run of digits.
char Gs1CheckDigit(const std::string& digits);

// An encoded symbol in zint's vector units (y downwards).
struct SymbolBar {
  double x, y, width, height;
  int colour;  // -1 the bar colour; 1 to 8 zint's fixed colours (8 white)
};
struct SymbolText {
  double x, y;  // the point the text is aligned on; y is its baseline
  double size;  // font size
  double width;  // suggested width, 0 for none
  int halign;    // 0 centre, 1 left, 2 right
  QString text;
};
struct Symbol {
  double width = 0, height = 0;
  std::vector<SymbolBar> bars;
  std::vector<SymbolText> texts;
};

// Encodes the value of the settings; nothing when the value is blanked or
// zint refuses it.
std::optional<Symbol> EncodeSymbol(const BarcodeSettings& settings);

// How much of its own width each bar keeps for a line weight of 0 to 7.
double LineWeightFactor(int lineWeight);

}  // namespace wv::barcode
