#include "win32/form/PageSurface.h"

namespace kelvo::win32 {

PageSurface::PageSurface(FormContext& context, const ControlDefinition& definition,
                         Surface::CommandHandler onCommand)
    : FormControlOf(context, definition, kPageColor, definition.kind == ControlKind::PageControl),
      onCommand_(std::move(onCommand)) {}

void PageSurface::Create(HWND parent, const RECT& bounds) {
  // Pages start hidden: the wizard shows one at a time.
  control_.Create(parent, definition_.id, bounds,
                  Text(definition_.name.begin(), definition_.name.end()), !IsPage(), onCommand_);
}

RECT PageSurface::BoundsIn(const RECT& parent, const RECT&) const {
  if (IsPage()) return {1, 1, parent.right - 1, parent.bottom - 1};
  const int strip = context_.theme.S(context_.form.Definition().captionStripHeight);
  return {0, strip, parent.right, parent.bottom};
}

}  // namespace kelvo::win32
