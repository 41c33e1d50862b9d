#pragma once
// The print preview "tmprint": the sheet of paper at its size on the
// screen, with one barcode element per label cell.  It prints itself as one
// page, and keys move it about the screen so that a sheet larger than the
// screen can be seen whole.
#include <vector>

#include "desktop/window.h"
#include "tools/barcode/labelpage.h"

namespace wv::barcode {

// One barcode element of the page: a rectangle in page units in which its
// barcode is drawn while it is visible.
class BarcodeElement : public QWidget {
  Q_OBJECT
 public:
  explicit BarcodeElement(QWidget* parent);
  void setPlace(double left, double top, double width, double height);
  QRectF place() const { return place_; }  // page units
  void setSettings(const BarcodeSettings& settings);
  const BarcodeSettings& settings() const { return settings_; }
  void setShown(bool shown);
  bool shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF place_;
  BarcodeSettings settings_;
  bool shown_ = false;
};

class LabelPreview : public Window {
  Q_OBJECT
 public:
  LabelPreview();  // "tmprint"
  bool formKey(QKeyEvent* event) override;

  // The elements tm(0), tm(1), ...; element 0 always exists.
  int elementCount() const { return static_cast<int>(tm.size()); }
  BarcodeElement* element(int index) const;
  // The element of that index, created when it does not exist yet.
  BarcodeElement* createElement(int index);
  // Removes elements 1 and up.
  void removeElements();

  // Sizes the window to a sheet of paper and places it on the screen.
  void sizeToPaper(double widthMm, double heightMm);
  // The page as it prints: every visible element at its place on the paper.
  LabelPage page() const;
  // Prints the page on the current printer; when it cannot, says so and
  // returns false.
  bool printPage();

  // The window's outer place and size on the screen, in twips.
  int leftTwips() const { return left_; }
  int topTwips() const { return top_; }
  int outerWidthTwips() const { return outerWidth_; }
  int outerHeightTwips() const { return outerHeight_; }

 private:
  void moveTo(int left, int top);

  std::vector<BarcodeElement*> tm;
  QSizeF paperMm_;
  int left_ = 0, top_ = 0, outerWidth_ = 0, outerHeight_ = 0;
};

}  // namespace wv::barcode
