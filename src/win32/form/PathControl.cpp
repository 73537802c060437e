#include "win32/form/PathControl.h"

#include "wizard/strings/ResourceStrings.h"

namespace kelvo::win32 {

void PathControl::Create(HWND parent, const RECT& bounds) {
  Apply();
  control_.Create(parent, definition_.id, bounds, TabStop());
  // The system's edit field, named for screen readers by the label above it; its description
  // tells the keys that open the folder chooser, as the button takes no focus.
  const Theme& theme = context_.theme;
  namedField_ =
      std::make_unique<NamedSystemControl>(control_.Field(), ROLE_SYSTEM_TEXT, LabelText(),
                                           [&theme] { return theme.String(res::kPathFieldKeys); });
}

void PathControl::Apply() {
  const FontState font = context_.form.ControlFont(definition_.name);
  control_.SetFont(font.name, font.height);
  control_.SetButtonName(context_.theme.String(res::kBrowseButton));
}

}  // namespace kelvo::win32
