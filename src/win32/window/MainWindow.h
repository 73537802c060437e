#pragma once
// The wizard window: a frameless window with its own caption strip and the page control, built
// from the form definition. It adapts the portable wizard to Windows: it implements WizardView
// on its controls and runs the bound handler when a control is clicked.
#include <windows.h>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "win32/WindowProcedure.h"
#include "win32/accessibility/NamedSystemControl.h"
#include "win32/controls/BrowseEdit.h"
#include "win32/controls/HtmlCheck.h"
#include "win32/controls/HtmlLabel.h"
#include "win32/controls/HtmlRadioGroup.h"
#include "win32/controls/Panel.h"
#include "win32/controls/SpeedButton.h"
#include "win32/controls/WaitProgress.h"
#include "win32/window/Application.h"
#include "win32/window/CaptionStrip.h"
#include "win32/window/IconHolderWindow.h"
#include "win32/window/Surface.h"
#include "win32/window/TaskbarProgress.h"
#include "wizard/EventBindings.h"
#include "wizard/FormModel.h"
#include "wizard/Wizard.h"

namespace kelvo::win32 {

// The wizard window's class; a second start finds the running wizard by it.
inline constexpr wchar_t kMainWindowClass[] = L"TFrmKelvoInstall";

// The finished page's line about failed steps.
inline constexpr int kFinishedNoteId = 1063;

class MainWindow final : public WizardView, public WindowObject {
 public:
  MainWindow(Application& application, FormModel& form);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the window hidden with every control, then runs the create handler.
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
  Text LanguageText() const override;
  void SetLanguageText(const Text& text) override;
  void SetWaitPanelVisible(bool visible) override;
  void SetScreenCursor(ScreenCursor cursor) override;
  void ShowRunStep(const Text& step, const Text& elapsedPattern) override;
  void SetFinishedNote(const Text& note) override;
  void ProcessMessages() override;
  void Close() override;

 private:
  void Attach(HWND window) override { window_ = window; }
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  // Tab goes through a page's inputs in their tab order: the window's order of its children.
  void ArrangeTabOrder();
  HWND WindowOf(const ControlDefinition& control) const;
  HWND FirstTabStop() const;
  void FocusFirstTabStop();
  void AssignAccessKeys();
  void ShowKeyboardCues();
  // The system's edit field and language box, named for screen readers by their labels.
  void NameSystemControls();
  bool AcceptsOperatorInput() const;
  // Enter, Escape and Alt + a letter press the shown page's bar buttons.
  bool FilterKey(const MSG& message);
  void PressBarButton(std::string_view name);
  // Enter presses the page's forward button, Escape its "Beenden".
  void PressDialogKey(bool enter);
  void CreateFinishedNote();
  RECT FinishedNoteBounds() const;
  void CreateControl(const ControlDefinition& control);
  HWND ParentOf(const ControlDefinition& control) const;
  void RunHandler(ClickHandler handler);
  void OnCommand(WPARAM wParam, LPARAM lParam);
  void ApplyTexts();
  void ApplyText(const ControlDefinition& control);
  void LoadIcons();
  void ApplyDpi(UINT dpi);
  void ReloadGlyphs();
  void Layout();
  RECT BoundsOf(const ControlDefinition& control);
  void SetLanguageBoxHeight(int fieldHeight);
  RECT Scaled(const Bounds& bounds) const;
  LRESULT HitTest(POINT screen) const;

  Application& application_;
  FormModel& form_;
  Wizard* wizard_ = nullptr;
  IconHolderWindow* icons_ = nullptr;
  HWND window_ = nullptr;
  Theme theme_;
  Text saPassword_;
  UniqueIcon bigIcon_;
  UniqueIcon smallIcon_;
  UniqueBitmap browseGlyph_;

  Page activePage_ = Page::tsStart;  // as the form definition stores it

  std::vector<std::unique_ptr<Control>> owned_;
  std::map<std::string_view, Control*> byName_;
  std::map<std::string_view, HtmlLabel*> labels_;
  std::map<std::string_view, SpeedButton*> buttons_;
  std::map<std::string_view, Surface*> surfaces_;
  std::map<std::string_view, Panel*> panels_;
  std::map<std::string_view, HtmlCheck*> checks_;
  HtmlRadioGroup* radioGroup_ = nullptr;
  BrowseEdit* pathField_ = nullptr;
  HWND languageBox_ = nullptr;
  ClickHandler languageHandler_ = nullptr;
  // The wait panel, shown over the start page's hint while the installation run works.
  Panel* waitPanel_ = nullptr;
  std::vector<Text> languageItems_;
  HFONT languageBoxFont_ = nullptr;  // owned by the theme's font cache
  Text shownCaption_;
  // The plain label's text width, for its text and font.
  Text measuredCaption_;
  HFONT measuredFont_ = nullptr;
  int measuredWidth_ = 0;
  std::unique_ptr<CaptionStrip> strip_;
  std::vector<std::unique_ptr<NamedSystemControl>> namedSystemControls_;
  // The shown page's access letters and the buttons they press.
  std::map<char16_t, std::string_view> accessKeys_;
  HWND focusOnActivate_ = nullptr;
  // Keyboard cues (the access letters underlined): after Alt, or always if the user chose so.
  bool cuesShown_ = false;
  WaitProgress waitProgress_{theme_};
  TaskbarProgress taskbar_;
  std::unique_ptr<HtmlLabel> finishedNote_;
};

}  // namespace kelvo::win32
