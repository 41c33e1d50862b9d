#include "tools/barcode/barcodesymbol.h"

#include <zint.h>

#include <algorithm>
#include <memory>

namespace wv::barcode {
namespace {

std::string Digits(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Left-pads with zeros to width, or keeps the first width digits.
std::string FitDigits(const std::string& digits, size_t width) {
  if (digits.size() >= width) return digits.substr(0, width);
  return std::string(width - digits.size(), '0') + digits;
}

// UPC-A, UPC-E, EAN-13 and EAN-8: the main digits without their check digit,
// and the add-on of the 2- or 5-digit sub-styles after a "+".  Repair keeps
// the digits, splits the add-on from the end, fits the main part to its
// length and leaves the check digit to zint.
std::optional<ZintInput> PrepareUpcEan(const BarcodeSettings& s, const std::string& value) {
  static constexpr int kSymbology[] = {BARCODE_UPCA, BARCODE_UPCE, BARCODE_EANX, BARCODE_EANX};
  static constexpr size_t kMainLength[] = {11, 7, 12, 7};
  ZintInput in;
  in.symbology = kSymbology[s.style];
  if (s.validation != 1) {
    in.data = value;
    return in;
  }
  const size_t addOn = s.subStyle == 1 ? 2 : s.subStyle == 2 ? 5 : 0;
  std::string digits = Digits(value);
  std::string extra;
  if (addOn && digits.size() > addOn) {
    extra = digits.substr(digits.size() - addOn);
    digits.resize(digits.size() - addOn);
  } else if (addOn) {
    extra = FitDigits(digits, addOn);
    digits.clear();
  }
  std::string main = FitDigits(digits, kMainLength[s.style]);
  // UPC-E carries number system 0 or 1 in front of its six digits.
  if (s.style == kUpcE && main[0] != '0' && main[0] != '1') main = "0" + main.substr(1);
  in.data = extra.empty() ? main : main + "+" + extra;
  return in;
}

// The case codes: ITF-14 (standard), ITF-16 (extended) and the six-digit
// case-contents code, each ending in a GS1 check digit.
std::optional<ZintInput> PrepareCaseCode(const BarcodeSettings& s, const std::string& value) {
  const size_t length = s.subStyle == 1 ? 16 : s.subStyle == 2 ? 6 : 14;
  std::string digits = s.validation == 1 ? FitDigits(Digits(value), length - 1) : value;
  if (digits.empty() || !AllDigits(digits) || digits.size() > length - 1) return std::nullopt;
  digits = FitDigits(digits, length - 1);
  ZintInput in;
  in.symbology = BARCODE_C25INTER;
  in.data = digits + Gs1CheckDigit(digits);
  return in;
}

bool IsCodabarStartStop(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return c >= 'A' && c <= 'D';
}

// Codabar needs one of A to D at each end; "add start/stop" supplies a
// missing one (the stop repeats the start letter).
std::optional<ZintInput> PrepareCodabar(const BarcodeSettings& s, const std::string& value) {
  ZintInput in;
  in.symbology = BARCODE_CODABAR;
  std::string data = value;
  if (s.validation == 1) {
    if (data.empty() || !IsCodabarStartStop(data.front())) data = "A" + data;
    if (data.size() < 2 || !IsCodabarStartStop(data.back())) data += data.front();
  }
  for (char& c : data) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  in.data = data;
  return in;
}

// Code 39 always carries its "*" start and stop; a value already wrapped in
// them loses the pair.  With start/stop added they are shown in the text.
std::optional<ZintInput> PrepareCode39(const BarcodeSettings& s, const std::string& value) {
  ZintInput in;
  in.symbology = BARCODE_CODE39;
  std::string data = value;
  if (data.size() >= 2 && data.front() == '*' && data.back() == '*') data = data.substr(1, data.size() - 2);
  for (char& c : data) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  in.data = data;
  if (s.validation != 1) in.textOverride = QString::fromStdString(data);
  return in;
}

// POSTNET: the delivery point (11 digits), ZIP+4 (9) or ZIP (5); dashes and
// blanks between the digits are allowed.  Any other value is blank unless
// repaired.
std::optional<ZintInput> PreparePostnet(const BarcodeSettings& s, const std::string& value) {
  const size_t length = s.subStyle == 1 ? 9 : s.subStyle == 2 ? 5 : 11;
  std::string digits;
  for (char c : value) {
    if (c >= '0' && c <= '9')
      digits += c;
    else if (c != '-' && c != ' ' && s.validation != 1)
      return std::nullopt;
  }
  if (s.validation == 1) digits = FitDigits(digits, length);
  if (digits.size() != length) return std::nullopt;
  ZintInput in;
  in.symbology = BARCODE_POSTNET;
  in.data = digits;
  in.showText = false;
  return in;
}

// Japan Post: digits, capital letters and "-"; repair folds case and drops
// the other characters.
std::optional<ZintInput> PrepareJapanPost(const BarcodeSettings& s, const std::string& value) {
  ZintInput in;
  in.symbology = BARCODE_JAPANPOST;
  in.showText = false;
  if (s.validation != 1) {
    in.data = value;
    return in;
  }
  for (char c : value) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '-') in.data += c;
  }
  return in;
}

struct SymbolDeleter {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

}  // namespace

char Gs1CheckDigit(const std::string& digits) {
  int sum = 0;
  bool triple = true;  // the rightmost digit weighs 3
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, triple = !triple)
    sum += (*it - '0') * (triple ? 3 : 1);
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::optional<ZintInput> PrepareValue(const BarcodeSettings& s) {
  const std::string value = s.value.toStdString();
  std::optional<ZintInput> in;
  switch (s.style) {
    case kUpcA:
    case kUpcE:
    case kEan13:
    case kEan8: in = PrepareUpcEan(s, value); break;
    case kCaseCode: in = PrepareCaseCode(s, value); break;
    case kCodabar: in = PrepareCodabar(s, value); break;
    case kCode39: in = PrepareCode39(s, value); break;
    case kCode128:
      in = ZintInput{BARCODE_CODE128, value, 0, true, {}};
      break;
    case kPostnet: in = PreparePostnet(s, value); break;
    case kFim:
      in = ZintInput{BARCODE_FIM, std::string(1, "ABC"[std::clamp(s.subStyle, 0, 2)]), 0, false, {}};
      break;
    case kJapanPost: in = PrepareJapanPost(s, value); break;
    default: return std::nullopt;
  }
  if (in && in->data.empty()) return std::nullopt;
  if (in && !s.showData) in->showText = false;
  return in;
}

std::optional<Symbol> EncodeSymbol(const BarcodeSettings& settings) {
  std::optional<ZintInput> in = PrepareValue(settings);
  if (!in) return std::nullopt;
  std::unique_ptr<zint_symbol, SymbolDeleter> z(ZBarcode_Create());
  if (!z) return std::nullopt;
  z->symbology = in->symbology;
  z->input_mode = UNICODE_MODE;
  z->show_hrt = in->showText ? 1 : 0;
  z->output_options = BARCODE_QUIET_ZONES;
  if (in->option2) z->option_2 = in->option2;
  const auto* data = reinterpret_cast<const unsigned char*>(in->data.data());
  if (ZBarcode_Encode(z.get(), data, static_cast<int>(in->data.size())) >= ZINT_ERROR) return std::nullopt;
  if (ZBarcode_Buffer_Vector(z.get(), 0) >= ZINT_ERROR || !z->vector) return std::nullopt;
  Symbol out;
  out.width = z->vector->width;
  out.height = z->vector->height;
  for (auto* r = z->vector->rectangles; r; r = r->next) out.bars.push_back({r->x, r->y, r->width, r->height, r->colour});
  for (auto* t = z->vector->strings; t; t = t->next) {
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length);
    if (!in->textOverride.isEmpty()) text = in->textOverride;
    out.texts.push_back({t->x, t->y, t->fsize, t->width, t->halign, text});
  }
  if (out.width <= 0 || out.height <= 0) return std::nullopt;
  return out;
}

double LineWeightFactor(int lineWeight) {
  static constexpr double kFactors[] = {0.8, 0.85, 0.9, 1.0, 1.05, 1.1, 1.15, 1.2};
  return kFactors[std::clamp(lineWeight, 0, 7)];
}

}  // namespace wv::barcode
