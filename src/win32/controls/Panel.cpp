#include "win32/controls/Panel.h"

#include <algorithm>

#include "win32/ui/BufferedPaint.h"

namespace kelvo::win32 {

void Panel::Create(HWND parent, int id, const RECT& bounds, bool visible) {
  CreateAs(L"KelvoPanel", WS_CHILD | WS_CLIPCHILDREN | (visible ? WS_VISIBLE : 0U),
           WS_EX_CONTROLPARENT, parent, id, bounds, caption_);
  buttons_.emplace(hwnd());
}

AccessiblePart* Panel::Part(std::size_t index) {
  return index < PartCount() ? &buttons_->At(index) : nullptr;
}

void Panel::SetCaption(const Text& caption) {
  UpdateCaption(caption_, caption, caption);
}

AccessibleFacts Panel::Facts() const {
  AccessibleFacts facts = Control::Facts();
  facts.role = caption_.empty() ? ROLE_SYSTEM_TOOLBAR : ROLE_SYSTEM_STATICTEXT;
  facts.state = caption_.empty() ? 0 : STATE_SYSTEM_READONLY;
  return facts;
}

void Panel::Paint(HDC dc, const RECT& client) {
  RECT area = client;
  FillSolid(dc, client, color_);
  ::DrawEdge(dc, &area, bevel_ == Bevel::RaisedOuter ? BDR_RAISEDOUTER : BDR_RAISEDINNER, BF_RECT);
  if (!caption_.empty()) {
    RECT text = area;
    if (captionBand96_ > 0) text.bottom = text.top + theme_.S(captionBand96_);
    ::InflateRect(&text, -theme_.S(8), -theme_.S(4));
    const int height =
        RenderHtml(dc, theme_.fonts, theme_.text, caption_, text, false, HtmlAlign::Center).cy;
    text.top += std::max(0L, (text.bottom - text.top - height) / 2);
    RenderHtml(dc, theme_.fonts, theme_.text, caption_, text, true, HtmlAlign::Center);
  }
  buttons_->Paint(dc);
}

LRESULT Panel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A bar's buttons take its mouse input.
  if (buttons_ && buttons_->HandleMouse(message, wParam, lParam)) return 0;
  // The progress texts inside the wait panel take its colour.
  if (message == WM_CTLCOLORSTATIC) {
    const auto dc = reinterpret_cast<HDC>(wParam);
    ::SetBkColor(dc, color_);
    ::SetTextColor(dc, theme_.text.color);
    if (!background_) background_.reset(::CreateSolidBrush(color_));
    return reinterpret_cast<LRESULT>(background_.get());
  }
  return Default(message, wParam, lParam);
}

}  // namespace kelvo::win32
