#include "win32/form/TextLabel.h"

#include <algorithm>

#include "platform/ProgramError.h"
#include "win32/controls/HtmlLabel.h"
#include "win32/controls/Surface.h"
#include "wizard/pages/PasswordHint.h"

namespace kelvo::win32 {

void TextLabel::Create(HWND parent, const RECT& bounds) {
  auto* page = dynamic_cast<Surface*>(Control::FromWindow(parent));
  if (page == nullptr) throw ProgramError("a label that lies on no page");
  std::function<void()> onClick;
  if (handler_ != nullptr) onClick = [this] { Press(); };
  label_ = &page->Labels().Add(context_.theme, std::move(onClick));
  label_->Place(bounds);
  Apply();
}

void TextLabel::Apply() {
  label_->SetHtml(CaptionShown(definition_.name, state_.caption, context_.password));
}

RECT TextLabel::BoundsIn(const RECT&, const RECT& scaled) const {
  if (definition_.kind != ControlKind::PlainLabel) return scaled;
  if (state_.caption != measuredCaption_ || context_.theme.Font() != measuredFont_) {
    measuredCaption_ = state_.caption;
    measuredFont_ = context_.theme.Font();
    measuredWidth_ = HtmlLabel::NaturalWidth(context_.theme, state_.caption);
  }
  RECT bounds = scaled;
  bounds.right = std::max(bounds.right, bounds.left + measuredWidth_);
  return bounds;
}

}  // namespace kelvo::win32
