#pragma once
// The base of the document entry windows: the purchase window and the
// stock-out window, with their practice twins.  One design serves all four:
//
//   header    Text1 the document number (".." Command2 beside it), Text2 the
//             person (".." Command1), Text3 the date; Label4 the note shown
//             once a new number has been drawn
//   grid      Label2 the column header over List1, at most 15 lines a page;
//             each column starts under its word of the header
//   entry row the product box (Text14 or Text20) with Text4, the code found,
//             behind it in the same cell; Text5 name, Text6 warehouse, Text7
//             quantity, Text9 unit, Text8 price; it stands on the grid line
//             below the last committed line, each box under its column and
//             one line high, so 14 lines and the row fill the page
//   footer    Label11/Label12 the total or balance caption and its number,
//             Label6/Label7 the count of lines committed since opening
//
// The boxes the window or its pickers fill are read-only: they take the
// focus and their keys (Enter, Esc, Backspace act), but typing does not
// change them.  Only the product box and the quantity box take text (a
// window may open its header boxes to typing as well).
//
// The keys every entry window shares are handled here, with the steps the
// windows have in common (drawing and saving a header, the pickers of the
// header, the product lookup, the paging of the grid); what differs (which
// pickers, what Enter does in each box, the commit) is left to the handlers
// a window overrides.  A derived window passes its texts and its document
// files.
#include <array>

#include "datafiles/documentfiles.h"
#include "datafiles/record.h"
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class HeaderPicker;

struct EntryTexts {
  const char* formName;                   // "Form10"
  const char* caption;                    // "采购管理"
  std::array<const char*, 3> headerRows;  // captions of number, person, date
  const char* newDocumentNote;            // "增加新采购单..."
  const char* gridHeader;                 // the column header Label2
  const char* totalCaption;               // Label11 at opening
  const char* productBox;                 // "Text14" or "Text20"
  const char* noHeaderMessage;            // the refusal of lines before a header
};

class EntryWindow : public Window {
  Q_OBJECT
 public:
  static constexpr int kPageLines = 15;
  static constexpr int kFirstRowTop = 2220;  // twips from the window's top
  static constexpr int kRowStep = 245;        // the least a line takes, in twips

  std::array<Label*, 3> Label1;  // "Label1(0)" .. "Label1(2)"
  TextBox *Text1, *Text2, *Text3;
  CommandButton *Command2, *Command1;
  Label *Label4, *Label2;
  ListBox* List1;
  TextBox* productBox;  // Text14 or Text20
  TextBox *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
  Label *Label11, *Label12, *Label6, *Label7;
  // Working fields, outside the visible area.
  Label* Label5;  // the last document number read from the counter
  Label* Label8;  // the last line serial read from the counter
  Label* Label9;  // the serial of the next line

  // The file set the window works on, and its documents' files by role.
  const FileSet& set() const { return set_; }
  const DocumentFiles& files() const { return files_; }
  // The boxes of the entry row, left to right.
  std::array<TextBox*, 7> entryRow() const { return {productBox, Text4, Text5, Text6, Text7, Text9, Text8}; }
  // The grid line the entry row stands on (0 = first).
  int entryRowLine() const { return rowLine_; }
  // Pixels from one grid line to the next: the grid's lines and the entry
  // row's steps alike.
  int rowPitch() const { return rowPitch_; }
  // The top of a grid line, in the window.
  int rowTop(int line) const;

  // Handlers of the shared keys; a window overrides what it does otherwise.
  virtual bool text1Key(QKeyEvent* event);
  virtual bool text2Key(QKeyEvent* event);
  virtual bool text3Key(QKeyEvent* event);
  virtual bool productKey(QKeyEvent* event);
  virtual bool text5Key(QKeyEvent* event);
  virtual bool text6Key(QKeyEvent* event);
  virtual bool text7Key(QKeyEvent* event);
  virtual bool text9Key(QKeyEvent* event);
  virtual void command1Click() = 0;  // ".." at the person
  virtual void command2Click() = 0;  // ".." at the number

 protected:
  // files: the document files of the set, by role.
  EntryWindow(const EntryTexts& texts, const FileSet& set, DocumentFiles files);

  // What Enter or Esc does where windows differ.
  virtual void numberEnter() = 0;  // Enter in the empty number box
  virtual void personEnter() = 0;  // Enter in the person box, empty or "?" or "L"
  virtual void dateEnter() = 0;
  virtual void productEnter() = 0;
  virtual void quantityEnter() = 0;
  // Esc in the quantity box: back to the product box, its text selected.
  virtual void quantityEsc();
  // Where Yes in the no-header message sends the focus: the number box.
  virtual TextBox* headerBoxToComplete() { return Text1; }

  // Shared steps.
  // Reads the number counter into Label5 and shows the next number in Text1;
  // the note shows from now on.  Nothing is written.  A counter that cannot
  // be read (the user is told) draws nothing.
  void drawNumber();
  // A drawn number whose header is not saved yet, still standing in Text1.
  bool headerPending() const;
  // Number, person and date all filled.
  bool headerFilled() const { return !Text1->text().isEmpty() && !Text2->text().isEmpty() && !Text3->text().isEmpty(); }
  // Saves the header of the drawn number from the three boxes, the time now
  // and the operator's name; true when the number is used.  A box whose text
  // cannot be stored gets the entry refusal and nothing is written.
  bool saveHeader();
  // Focus to the first empty box of number, person and date; none: it stays.
  void focusFirstEmptyHeaderBox();
  // Shows the picker of earlier documents.  A choice ends the drawn number's
  // wait for its header (a new document is not saved under another's
  // number); then the focus goes to the product box when number, person and
  // date are all filled, else to the number box.
  void chooseDocument(HeaderPicker& picker);
  // After the person picker: a person chosen gets today's date, selected; an
  // empty person box keeps the focus.
  void personChosen();
  // The no-header message (Yes/No, exclamation): Yes empties the product box
  // and goes to headerBoxToComplete().
  void refuseWithoutHeader();
  // Reads the line counter into Label8; Label9 the value after it.
  void readLineSerial();
  // Empties the person, date and entry-row boxes; the number stays.
  void clearDocumentBoxes();
  // Empties the entry row (with the price box).
  void emptyEntryRow();
  // After a line was added to List1: a full page empties the grid and the
  // row returns to the first line, else the row moves one line down; the row
  // is emptied, the focus goes to the product box and the count rises.
  void advanceEntryRow();
  // Empties the grid and puts the row back on its first line.
  void restartGrid();
  // Adds the entry row's line to the grid: code, name, warehouse, quantity
  // (as the box holds it), unit and price.
  void addGridLine();
  // Puts the focus in the box with its whole text selected.
  static void focusSelected(TextBox* box);
  QString today() const;

  // The product catalog's row for a typed key, -1 when none: the last product
  // whose code is the key exactly, else the product the catalog lookup
  // selects (letters without case, exact before contained; of its code the
  // last row).  `selected` gets the row the lookup landed on.
  static int FindProductRow(const QString& key, int* selected = nullptr);
  // A typed key takes a product only when it is the product's code, barcode
  // or name exactly (case counts).
  static bool KeyTakesProduct(const QString& key, int row);
  // The entry row from a product: code, name, first place, price and unit.
  void fillEntryRow(const TextRecord& product);

 private:
  // Places the grid, its columns and the entry row's boxes, and the count
  // and total under the grid.
  void layOutGrid();
  void placeEntryRow(int line);

  const EntryTexts& texts_;
  const FileSet& set_;
  const DocumentFiles files_;
  QString drawn_;  // the number drawn last
  bool drawnSaved_ = false;
  int rowLine_ = 0;
  int rowPitch_ = 0;
};

// True for the Backspace key, which empties a whole header box.
bool IsBackspace(const QKeyEvent* event);

}  // namespace wv
