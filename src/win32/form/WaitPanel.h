#pragma once
// The panel over the start page's hint while the installation run works: the running step, a
// marquee and the time since the step began.
#include "win32/controls/Panel.h"
#include "win32/controls/WaitProgress.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class WaitPanel final : public FormControlOf<Panel> {
 public:
  static constexpr ControlKind kKind = ControlKind::WaitPanel;

  WaitPanel(FormContext& context, const ControlDefinition& definition)
      : FormControlOf(context, definition, context.theme, kWaitPanelColor,
                      Panel::Bevel::RaisedInner),
        progress_(context.theme),
        visible_(definition.visible) {}

  void Create(HWND parent, const RECT& bounds) override;
  void Apply() override;
  void Place(const RECT& bounds) override;

  // Before it is created, it takes this state when it is.
  void SetVisible(bool visible);
  void ShowStep(const Text& step, const Text& elapsedPattern) {
    progress_.Start(step, elapsedPattern);
  }
  void Tick() { progress_.Tick(); }

 private:
  WaitProgress progress_;
  bool visible_;
  HFONT font_ = nullptr;  // the progress texts' font, owned by the theme's font cache
};

}  // namespace kelvo::win32
