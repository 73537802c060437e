#pragma once
// The page control below the caption strip and its pages, each filling it inside its border.
#include "win32/controls/Surface.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class PageSurface final : public FormControlOf<Surface> {
 public:
  // `onCommand` takes the notifications of the system controls on it.
  PageSurface(FormContext& context, const ControlDefinition& definition,
              Surface::CommandHandler onCommand);

  void Create(HWND parent, const RECT& bounds) override;
  void Apply() override {}
  RECT BoundsIn(const RECT& parent, const RECT& scaled) const override;

 private:
  bool IsPage() const { return definition_.kind == ControlKind::Page; }
  Surface::CommandHandler onCommand_;
};

}  // namespace kelvo::win32
