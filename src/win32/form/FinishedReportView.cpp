#include "win32/form/FinishedReportView.h"

#include <algorithm>

namespace kelvo::win32 {

namespace {

// Between the report's text and the link: about one empty line.
constexpr int kLinkGap = 18;

}  // namespace

void FinishedReportView::Create(HWND page, TextLabel& pageText, const RECT& noteBounds,
                                const RECT& linkBounds) {
  const FormDefinition& form = context_.form.Definition();
  pageText_ = &pageText;
  noteBounds_ = noteBounds;
  linkBounds_ = linkBounds;
  note_.Create(page, form.finishedNote.id, noteBounds, false, nullptr);
  const ClickHandler open = ClickHandlerFor(form.runLogLink.name);
  link_.Create(
      page, form.runLogLink.id, linkBounds, form.runLogLink.handCursor,
      [this, open] { context_.press(open); }, form.runLogLink.tabOrder >= 0);
  ::ShowWindow(note_.hwnd(), SW_HIDE);
  ::ShowWindow(link_.hwnd(), SW_HIDE);
}

void FinishedReportView::Show(const FinishedReport& report) {
  const bool failed = !report.html.empty();
  note_.SetHtml(report.html);
  linkHtml_ = report.logLink;
  link_.SetHtml(linkHtml_);
  pageText_->SetVisible(!failed);
  ::ShowWindow(note_.hwnd(), failed ? SW_SHOWNA : SW_HIDE);
  ::ShowWindow(link_.hwnd(), failed && !report.logLink.empty() ? SW_SHOWNA : SW_HIDE);
  PlaceLink();
  for (const HtmlLabel* shown : {&note_, &link_}) shown->Invalidate();
}

void FinishedReportView::Place(const RECT& noteBounds, const RECT& linkBounds) {
  noteBounds_ = noteBounds;
  linkBounds_ = linkBounds;
  note_.Place(noteBounds);
  PlaceLink();
}

// Below the report's text, and no wider than its own text: the focus frame and the clicks keep
// to the link.
void FinishedReportView::PlaceLink() {
  Theme& theme = context_.theme;
  const LONG textBottom =
      noteBounds_.top + std::min<LONG>(note_.TextHeight(), noteBounds_.bottom - noteBounds_.top);
  const LONG top = textBottom + theme.S(kLinkGap);
  const LONG width = std::min<LONG>(linkBounds_.right - linkBounds_.left,
                                    HtmlLabel::NaturalWidth(theme, linkHtml_) + theme.S(2));
  link_.Place({linkBounds_.left, top, linkBounds_.left + width,
               top + linkBounds_.bottom - linkBounds_.top});
}

}  // namespace kelvo::win32
