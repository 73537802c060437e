#pragma once
// The database folder's field with its browse button, in a font of its own.
#include <memory>

#include "win32/accessibility/NamedSystemControl.h"
#include "win32/controls/BrowseEdit.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class PathControl final : public FormControlOf<BrowseEdit> {
 public:
  static constexpr ControlKind kKind = ControlKind::BrowseEdit;

  PathControl(FormContext& context, const ControlDefinition& definition)
      : FormControlOf(context, definition, context.theme) {}

  void Create(HWND parent, const RECT& bounds) override;
  void Apply() override;

  Text Value() const { return control_.Value(); }
  void SetValue(const Text& value) { control_.SetValue(value); }
  void Focus() { control_.Focus(); }

 private:
  std::unique_ptr<NamedSystemControl> namedField_;
};

}  // namespace kelvo::win32
