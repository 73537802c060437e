#pragma once
// The finished page's report after a failed run: its text in place of the page's own, and below
// that text the link that opens the run log. Made with the page, hidden until a report comes.
#include <windows.h>

#include "platform/WizardView.h"
#include "win32/controls/HtmlLabel.h"
#include "win32/form/FormControl.h"
#include "win32/form/TextLabel.h"

namespace kelvo::win32 {

class FinishedReportView {
 public:
  explicit FinishedReportView(const FormContext& context)
      : context_(context), note_(context.theme), link_(context.theme) {}

  // In the finished `page`, whose own text `pageText` a report replaces; the bounds are the
  // form definition's at the window's DPI.
  void Create(HWND page, TextLabel& pageText, const RECT& noteBounds, const RECT& linkBounds);
  // An empty report shows the page's own text again.
  void Show(const FinishedReport& report);
  void Place(const RECT& noteBounds, const RECT& linkBounds);

 private:
  void PlaceLink();

  const FormContext& context_;
  TextLabel* pageText_ = nullptr;
  HtmlLabel note_;
  HtmlLabel link_;
  Text linkHtml_;
  RECT noteBounds_{};
  RECT linkBounds_{};
};

}  // namespace kelvo::win32
