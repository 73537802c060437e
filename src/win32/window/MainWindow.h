#pragma once
// The wizard window: a frameless window with its own caption strip and the form's controls. It
// is the window procedure and adapts the portable wizard to Windows: it implements WizardView
// on its controls. A page's controls are made when the page is first needed.
#include <windows.h>

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "win32/WindowProcedure.h"
#include "win32/accessibility/AccessibleFacts.h"
#include "win32/form/BarButton.h"
#include "win32/form/FinishedReportView.h"
#include "win32/form/FormControl.h"
#include "win32/window/Application.h"
#include "win32/window/CaptionStrip.h"
#include "win32/window/IconHolderWindow.h"
#include "win32/window/TaskbarProgress.h"
#include "wizard/Wizard.h"
#include "wizard/pages/FormModel.h"

namespace kelvo::win32 {

// The wizard window's class; a second start finds the running wizard by it.
inline constexpr wchar_t kMainWindowClass[] = L"TFrmKelvoInstall";

class MainWindow final : public WizardView, public WindowObject, public AccessibleSource {
 public:
  MainWindow(Application& application, FormModel& form);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the window hidden with the controls of the first page, then runs the create handler.
  void Create(Wizard& wizard);
  // Takes the buttons' glyphs from the icon holder, found by the form's and the list's name.
  void ResolveGlyphs(IconHolderWindow& icons);
  HWND hwnd() const { return window_; }
  // Shows the configured password in the start page's hint.
  void SetSaPassword(const Text& password);

  // WizardView
  void ShowPage(Page page) override;
  bool Checked(CheckBox box) const override;
  void SetChecked(CheckBox box, bool checked) override;
  int ServerVersion() const override;
  void SetServerVersion(int index) override;
  void EnableServerVersion(int index, bool enabled) override;
  Text DatabasePath() const override;
  void SetDatabasePath(const Text& path) override;
  void FocusDatabasePath() override;
  Text LanguageText() const override;
  void SetLanguageText(const Text& text) override;
  void SetWaitPanelVisible(bool visible) override;
  void SetScreenCursor(ScreenCursor cursor) override;
  void SetRunControlsEnabled(bool enabled) override;
  void ShowRunStep(const Text& step, const Text& elapsedPattern) override;
  void ShowFinishedReport(const FinishedReport& report) override;
  void ProcessMessages() override;
  void Close() override;

  // AccessibleSource: the window's own client, with the strip's drawn buttons as its parts.
  AccessibleFacts Facts() const override;
  std::size_t PartCount() const override;
  AccessiblePart* Part(std::size_t index) override;

 private:
  // What the shown page's keys press: Alt + a letter its bar buttons and links, the dialog
  // keys two of the buttons.
  struct PageButtons {
    std::vector<FormControl*> accessKeyed;
    BarButton* forward = nullptr;
    BarButton* cancel = nullptr;
  };

  // Ticks every second while an installer runs: the wait panel's times.
  static constexpr UINT_PTR kElapsedTimerId = 1;

  void Attach(HWND window) override { window_ = window; }
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  // The control of that name as its kind, its page made first if it was not yet.
  template <typename Kind>
  Kind& Get(std::string_view name) const;
  // The form's one control of that kind.
  template <typename Kind>
  Kind& One() const;
  // Makes the controls of the page (its name) unless they are made.
  void BuildPage(std::string_view page) const;
  void CreateControl(FormControl& control) const;
  HWND ParentOf(const ControlDefinition& control) const;
  RECT BoundsOf(const FormControl& control) const;
  RECT Scaled(const Bounds& bounds) const;
  void CreateFinishedReport() const;

  // Tab goes through a page's inputs in their tab order: the window's order of its children.
  void ArrangeTabOrder(std::string_view page) const;
  HWND FirstTabStop() const;
  void FocusFirstTabStop();
  void BindPageButtons();
  void AssignAccessKeys();
  void ShowKeyboardCues();
  bool AcceptsOperatorInput() const;
  // Alt + a letter presses the shown page's bar button or link.
  bool FilterKey(const MSG& message);
  // Enter presses the page's forward button, Escape its "Beenden".
  void PressDialogKey(bool enter);

  void OnCommand(WPARAM wParam, LPARAM lParam);
  void OnApplied();
  void ApplyTexts();
  void LoadIcons();
  void ApplyDpi(UINT dpi);
  void ReloadGlyphs();
  void ApplyVisualStyle();
  void Layout();
  LRESULT HitTest(POINT screen) const;

  Application& application_;
  FormModel& form_;
  Wizard* wizard_ = nullptr;
  IconHolderWindow* icons_ = nullptr;
  HWND window_ = nullptr;
  Theme theme_;
  Text saPassword_;
  FormContext context_;
  UniqueIcon bigIcon_;
  UniqueIcon smallIcon_;
  Text shownCaption_;
  std::unique_ptr<CaptionStrip> strip_;

  // Every control of the form by its name; a window is made when its page is first needed.
  std::map<std::string_view, std::unique_ptr<FormControl>> controls_;
  mutable std::set<std::string_view> builtPages_;
  // The finished page's report after a failed run.
  mutable std::unique_ptr<FinishedReportView> finishedReport_;

  std::string_view shownPage_;
  PageButtons pageButtons_;
  // The shown page's access letters and the controls they press.
  std::map<char16_t, FormControl*> accessKeys_;
  HWND focusOnActivate_ = nullptr;
  // Keyboard cues (the access letters underlined): after Alt, or always if the user chose so.
  bool cuesShown_ = false;
  TaskbarProgress taskbar_;
};

// The name of the form's first control of that kind; empty when there is none.
std::string_view OnlyOfKind(const FormDefinition& definition, ControlKind kind);

template <typename Kind>
Kind& MainWindow::Get(std::string_view name) const {
  BuildPage(form_.Definition().PageOf(name));
  return dynamic_cast<Kind&>(*controls_.at(name));
}

template <typename Kind>
Kind& MainWindow::One() const {
  return Get<Kind>(OnlyOfKind(form_.Definition(), Kind::kKind));
}

}  // namespace kelvo::win32
