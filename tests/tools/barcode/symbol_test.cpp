// The zint adapter: what each style makes of a value, and barcodes drawn by
// our own painter code that a decoder from the system reads back.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tools/barcode/barcodedraw.h"
#include "tools/barcode/barcodesymbol.h"

namespace wv::barcode {
namespace {

// Follows a barcode from its settings to paint: PrepareValue turns the value into what the encoder
// takes, EncodeSymbol turns that into bars and texts, and DrawBarcode paints them. Validation 0
// passes the value on largely as typed, while 1 repairs it to suit the style. A value that cannot
// be used ends as an empty optional, and the painted label then shows just its back colour. The
// drawing tests close the circle by reading the picture with zbarimg, which has to be installed.
BarcodeSettings Settings(int style, const QString& value, int subStyle = 0, int validation = 0) {
  BarcodeSettings s;
  s.style = style;
  s.value = value;
  s.subStyle = subStyle;
  s.validation = validation;
  return s;
}

// The weights 3 and 1 alternate from the right-hand end, so one rule serves all these lengths. For
// 1234567 the sum is 21 + 6 + 15 + 4 + 9 + 2 + 3 = 60, already a multiple of ten, hence 0.
TEST(BarcodeValue, CheckDigitsFollowGs1) {
  EXPECT_EQ(Gs1CheckDigit("1234567890123"), '1');  // ITF-14 10012345... style
  EXPECT_EQ(Gs1CheckDigit("00000000001"), '7');    // UPC-A 00000000001-7
  EXPECT_EQ(Gs1CheckDigit("123456789012"), '8');   // EAN-13 1234567890128
  EXPECT_EQ(Gs1CheckDigit("1234567"), '0');        // EAN-8 12345670
}

TEST(BarcodeValue, EachStyleMakesItsValueReady) {
  struct Case {
    const char* what;
    BarcodeSettings settings;
    const char* data;  // nullptr: blank
  };
  // Repair drops the letters, then pads with zeros on the left or cuts to the style's length. An
  // add-on is taken from the end first: A0001 with two add-on digits gives 01, and the 00 left
  // over is padded to eleven zeros. The case codes get their check digit here (12345 sums to 33,
  // so 7 follows), while UPC and EAN values go on without one. For FIM the sub-style alone picks
  // the letter, and the value is ignored.
  const Case cases[] = {
      {"UPC-A as given", Settings(kUpcA, "01234567890"), "01234567890"},
      {"UPC-A repaired keeps the digits, zero-padded", Settings(kUpcA, "A0001", 0, 1), "00000000001"},
      {"UPC-A repaired drops a wrong check digit", Settings(kUpcA, "123456789019", 0, 1), "12345678901"},
      {"UPC-A 2-digit add-on from the last digits", Settings(kUpcA, "A0001", 1, 1), "00000000000+01"},
      {"UPC-A 5-digit add-on", Settings(kUpcA, "1234567890112345", 2, 1), "12345678901+12345"},
      {"UPC-E repaired keeps number system 0", Settings(kUpcE, "9123456", 0, 1), "0123456"},
      {"EAN-13 repaired", Settings(kEan13, "X12", 0, 1), "000000000012"},
      {"EAN-8 repaired", Settings(kEan8, "A0001", 0, 1), "0000001"},
      {"ITF-14 gets its check digit", Settings(kCaseCode, "1234567890123"), "12345678901231"},
      {"ITF-16 extended, repaired", Settings(kCaseCode, "A0001", 1, 1), "0000000000000017"},
      {"case contents code", Settings(kCaseCode, "12345", 2), "123457"},
      {"case code with letters is blank", Settings(kCaseCode, "A0001"), nullptr},
      {"Codabar as given", Settings(kCodabar, "a123b"), "A123B"},
      {"Codabar gets its stop", Settings(kCodabar, "A0001", 0, 1), "A0001A"},
      {"Codabar gets start and stop", Settings(kCodabar, "0001", 0, 1), "A0001A"},
      {"Code 39 drops its own asterisks", Settings(kCode39, "*a0001*"), "A0001"},
      {"Code 128 as typed", Settings(kCode128, "A0001"), "A0001"},
      {"Code 128 empty is blank", Settings(kCode128, ""), nullptr},
      {"POSTNET ZIP+4 with a dash", Settings(kPostnet, "12345-6789", 1), "123456789"},
      {"POSTNET wrong length is blank", Settings(kPostnet, "12345", 0), nullptr},
      {"POSTNET letters are blank", Settings(kPostnet, "A0001", 2), nullptr},
      {"POSTNET repaired", Settings(kPostnet, "A0001", 2, 1), "00001"},
      {"FIM-A", Settings(kFim, "A0001", 0), "A"},
      {"FIM-B", Settings(kFim, "", 1), "B"},
      {"FIM-C", Settings(kFim, "x", 2), "C"},
      {"Japan Post as typed", Settings(kJapanPost, "A0001"), "A0001"},
      {"Japan Post repaired", Settings(kJapanPost, "a-0001!", 0, 1), "A-0001"},
  };
  for (const Case& c : cases) {
    const std::optional<ZintInput> in = PrepareValue(c.settings);
    if (!c.data) {
      EXPECT_FALSE(in) << c.what;
      // A blank case has no data to compare, so it must leave before the result is dereferenced
      // below.
      continue;
    }
    ASSERT_TRUE(in) << c.what;
    EXPECT_EQ(in->data, c.data) << c.what;
  }
}

TEST(BarcodeValue, InvalidValuesAreBlankUnlessRepaired) {
  // Validation 0 gives the value as it is: zint refuses letters in a UPC-A,
  // Codabar without a stop, and Chinese in Code 128, and nothing is drawn.
  EXPECT_FALSE(EncodeSymbol(Settings(kUpcA, "A0001")));
  EXPECT_FALSE(EncodeSymbol(Settings(kCodabar, "A0001")));
  EXPECT_FALSE(EncodeSymbol(Settings(kCode128, QString::fromUtf8("条码"))));
  // The same two values pass once repaired, as 00000000001 and A0001A.
  EXPECT_TRUE(EncodeSymbol(Settings(kUpcA, "A0001", 0, 1)));
  EXPECT_TRUE(EncodeSymbol(Settings(kCodabar, "A0001", 0, 1)));
}

TEST(BarcodeValue, EveryStyleEncodesItsSampleWithBars) {
  // The FIM sample has an empty value on purpose: its bars come from the sub-style, not from the
  // value.
  const BarcodeSettings samples[] = {
      Settings(kUpcA, "01234567890"), Settings(kUpcE, "0123456"), Settings(kEan13, "690123456789"),
      Settings(kEan8, "1234567"),      Settings(kCaseCode, "1234567890123"), Settings(kCodabar, "A0001B"),
      Settings(kCode39, "A0001"),      Settings(kCode128, "A0001"), Settings(kPostnet, "12345678901"),
      Settings(kFim, ""),              Settings(kJapanPost, "A0001")};
  for (const BarcodeSettings& s : samples) {
    const std::optional<Symbol> symbol = EncodeSymbol(s);
    ASSERT_TRUE(symbol) << s.style;
    EXPECT_GT(symbol->bars.size(), 3u) << s.style;
    EXPECT_GT(symbol->width, 0);
  }
}

TEST(BarcodeValue, TheTextShowsOnlyWhenAskedFor) {
  BarcodeSettings s = Settings(kCode128, "A0001");
  // Asserted rather than expected, because the next line reads the first text.
  ASSERT_EQ(EncodeSymbol(s)->texts.size(), 1u);
  EXPECT_EQ(EncodeSymbol(s)->texts[0].text, "A0001");
  s.showData = false;
  EXPECT_TRUE(EncodeSymbol(s)->texts.empty());
  // Code 39 shows its start and stop only when they were asked for.
  EXPECT_EQ(EncodeSymbol(Settings(kCode39, "A1"))->texts[0].text, "A1");
  // Validation 1 is what asks for the asterisks in the Code 39 text.
  EXPECT_EQ(EncodeSymbol(Settings(kCode39, "A1", 0, 1))->texts[0].text, "*A1*");
}

// Draws the barcode into an image of widthMm x heightMm at 12 pixels a
// millimetre and reads it with zbarimg.
QString Decode(const BarcodeSettings& s, double widthMm, double heightMm) {
  QTemporaryDir dir;
  const QString zbar = QStandardPaths::findExecutable("zbarimg");
  // Failures come back as text instead of a decoded value, so the caller's comparison fails and
  // prints the reason. A machine without zbarimg therefore fails the drawing tests and does not
  // skip them.
  if (zbar.isEmpty() || !dir.isValid()) return "zbarimg is missing";
  constexpr double kPxPerMm = 12;
  // The extra 40 pixels leave a white margin of 20 on each side, the quiet zone a reader needs to
  // find the bars. A label of 40 x 14 mm becomes 520 x 208 pixels.
  QImage image(QSize(static_cast<int>(widthMm * kPxPerMm) + 40, static_cast<int>(heightMm * kPxPerMm) + 40),
               QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the margin has to be filled before painting.
  image.fill(Qt::white);
  {
    QPainter p(&image);
    // The shift comes before the scale and so counts in pixels; after it, 20 would mean 20 mm, or
    // 240 pixels, and push the label out of the picture. The block ends the painter before the
    // image is saved.
    p.translate(20, 20);
    p.scale(kPxPerMm, kPxPerMm);
    DrawBarcode(p, QRectF(0, 0, widthMm, heightMm), s);
  }
  const QString file = dir.filePath("label.png");
  if (!image.save(file)) return "image not saved";
  QProcess zbarimg;
  // With --raw the output is the data without the name of the symbology in front, and -q keeps the
  // statistics out.
  zbarimg.start(zbar, {"--raw", "-q", file});
  if (!zbarimg.waitForFinished(30000)) {
    zbarimg.kill();
    // Waits for the killed process to end, so that the QProcess is not destroyed while it still
    // runs.
    zbarimg.waitForFinished();
    return "zbarimg did not finish";
  }
  return QString::fromUtf8(zbarimg.readAllStandardOutput()).trimmed();
}

TEST(BarcodeDrawing, ALabelDecodesBackToItsValue) {
  BarcodeSettings code128 = Settings(kCode128, "A0001");
  EXPECT_EQ(Decode(code128, 40, 14), "A0001");

  struct Case {
    const char* what;
    BarcodeSettings settings;
    const char* decoded;
  };
  BarcodeSettings turned = code128;
  turned.direction = 1;
  BarcodeSettings heavy = code128;
  heavy.lineWeight = 7;
  BarcodeSettings thin = code128;
  thin.lineWeight = 0;
  BarcodeSettings coloured = code128;
  coloured.barColor = QColor(0, 0, 128);
  coloured.backColor = QColor(255, 255, 200);
  // The decoded text includes the check digit for EAN, UPC and ITF: 000000000001 reads as
  // 0000000000017. zbarimg reports a UPC-A as an EAN-13, which puts one more 0 in front of its
  // twelve digits.
  const Case cases[] = {
      {"turned a quarter", turned, "A0001"},
      {"heaviest bars", heavy, "A0001"},
      {"thinnest bars", thin, "A0001"},
      {"dark blue on pale yellow", coloured, "A0001"},
      {"Code 39", Settings(kCode39, "A0001"), "A0001"},
      {"EAN-13 repaired, with its check digit", Settings(kEan13, "A0001", 0, 1), "0000000000017"},
      {"UPC-A", Settings(kUpcA, "01234567890"), "0012345678905"},
      {"EAN-8", Settings(kEan8, "1234567"), "12345670"},
      {"ITF-14", Settings(kCaseCode, "1234567890123"), "12345678901231"},
  };
  for (const Case& c : cases) {
    // An odd direction lays the bars along the other axis, so width and height change places and
    // the symbol keeps 40 mm for its length.
    const double w = c.settings.direction % 2 ? 14 : 40;
    const double h = c.settings.direction % 2 ? 40 : 14;
    EXPECT_EQ(Decode(c.settings, w, h), c.decoded) << c.what;
  }
}

TEST(BarcodeDrawing, ABlankValueLeavesOnlyTheBackColour) {
  QImage image(200, 80, QImage::Format_RGB32);
  // Black to start with, so any spot that DrawBarcode leaves unpainted shows up in the samples
  // below.
  image.fill(Qt::black);
  {
    QPainter p(&image);
    BarcodeSettings s = Settings(kUpcA, "A0001");
    s.backColor = QColor(10, 200, 30);
    DrawBarcode(p, QRectF(0, 0, 200, 80), s);
  }
  // Samples every seventh pixel both ways, and stops at the first wrong one instead of reporting
  // hundreds.
  for (int y = 0; y < 80; y += 7)
    for (int x = 0; x < 200; x += 7) ASSERT_EQ(image.pixelColor(x, y), QColor(10, 200, 30)) << x << "," << y;
}

}  // namespace
}  // namespace wv::barcode
