#pragma once
// The sign-in window, with which Warevane starts.
#include <vector>

#include "datafiles/employee.h"
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class SignInWindow : public Window {
  Q_OBJECT
 public:
  SignInWindow();  // "Form0"
  void load() override;

  ImageBox* Image1;
  ImageBox* Image2;
  ImageBox* Image3;
  TextBox* txtSearch;
  Label* Label2;  // the note on the default staff record
  Label* Label1;  // the failure count, never shown

  // Handlers.
  bool txtSearchKey(QKeyEvent* event);
  void image1DblClick();
  void signIn();

 private:
  std::vector<EmployeeRecord> staff_;
};

}  // namespace wv
