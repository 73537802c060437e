#include "win32/form/MakeFormControl.h"

#include "platform/ProgramError.h"

#include "win32/form/BarButton.h"
#include "win32/form/ButtonBar.h"
#include "win32/form/CheckBoxControl.h"
#include "win32/form/LanguageBox.h"
#include "win32/form/PageSurface.h"
#include "win32/form/PathControl.h"
#include "win32/form/TextLabel.h"
#include "win32/form/VersionGroup.h"
#include "win32/form/WaitPanel.h"

namespace kelvo::win32 {

std::unique_ptr<FormControl> MakeFormControl(FormContext& context,
                                             const ControlDefinition& definition,
                                             const Surface::CommandHandler& onCommand) {
  switch (definition.kind) {
    case ControlKind::PageControl:
    case ControlKind::Page:
      return std::make_unique<PageSurface>(context, definition, onCommand);
    case ControlKind::HtmlLabel:
    case ControlKind::PlainLabel:
      return std::make_unique<TextLabel>(context, definition);
    case ControlKind::HtmlCheckBox:
      return std::make_unique<CheckBoxControl>(context, definition);
    case ControlKind::HtmlRadioGroup:
      return std::make_unique<VersionGroup>(context, definition);
    case ControlKind::BrowseEdit:
      return std::make_unique<PathControl>(context, definition);
    case ControlKind::ComboBox:
      return std::make_unique<LanguageBox>(context, definition);
    case ControlKind::ButtonBar:
      return std::make_unique<ButtonBar>(context, definition);
    case ControlKind::WaitPanel:
      return std::make_unique<WaitPanel>(context, definition);
    case ControlKind::SpeedButton:
      return std::make_unique<BarButton>(context, definition);
  }
  throw ProgramError("a control of an unknown kind");
}

}  // namespace kelvo::win32
