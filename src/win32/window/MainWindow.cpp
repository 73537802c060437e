/*
 * Shows the wizard as a borderless, resizable window built from the form definition. WM_NCCALCSIZE
 * removes the system frame, HitTest provides the resize edges and the drag area, and CaptionStrip
 * draws the caption and its buttons. Create registers the class, sizes the window for the DPI and
 * makes the FormControl objects. It creates windows only for controls that sit on no page;
 * BuildPage creates a page and its contents the first time the page is needed. When the form model
 * is applied, OnApplied refreshes texts and positions. Commands are routed to controls by their
 * window handle, while mouse input and accessibility go to the strip's buttons.
 */
#include "win32/window/MainWindow.h"

#include <windowsx.h>

#include <algorithm>

#include "ResourceIds.h"
#include "platform/Text.h"
#include "win32/WindowClass.h"
#include "win32/form/MakeFormControl.h"
#include "win32/form/TextLabel.h"
#include "win32/form/WaitPanel.h"
#include "win32/ui/BufferedPaint.h"
#include "win32/window/StartTrace.h"
#include "wizard/pages/WindowPlacement.h"

namespace kelvo::win32 {

namespace {

constexpr const wchar_t* kClassName = kMainWindowClass;
constexpr int kResizeBorder = 5;

}  // namespace

MainWindow::MainWindow(Application& application, FormModel& form)
    : application_(application),
      form_(form),
      context_{theme_, form_,
               [this](ClickHandler handler) {
                 // Clicks are ignored until Create has set wizard_.
                 if (wizard_ != nullptr) Press(*wizard_, handler);
               },
               saPassword_} {
  form_.SetOnApplied([this] { OnApplied(); });
}

MainWindow::~MainWindow() {
  // The callback is cleared first, so the form cannot call into an object that is being destroyed.
  form_.SetOnApplied(nullptr);
  finishedReport_.reset();
  controls_.clear();
  strip_.reset();
  if (window_ != nullptr) {
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    ::DestroyWindow(window_);
  }
}

void MainWindow::Create(Wizard& wizard) {
  // wizard_ is set before the window exists, so messages sent during creation, such as WM_CLOSE,
  // can consult it.
  wizard_ = &wizard;
  theme_.strings = &wizard.Strings();
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = &WindowProcedure;
  windowClass.hInstance = ModuleInstance();
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterWindowClass(windowClass);

  // Everything is made at its final size and with its text: the window comes up in one go.
  theme_.dpi = WindowDpi(nullptr);
  theme_.fonts.SetDpi(theme_.dpi);
  const auto& definition = form_.Definition();
  const int width = theme_.S(definition.clientWidth);
  const int height = theme_.S(definition.clientHeight);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  ::GetMonitorInfoW(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  // Never beyond the work area: the caption strip must stay within reach to drag the window.
  const ScreenBox placed =
      CentredInWorkArea(width, height, {work.left, work.top, work.right, work.bottom});
  shownCaption_ = form_.Caption();
  // The window is owned by the application window, so it gets no task-bar entry of its own; the
  // owner's entry stands for both.
  CreateWindowChecked(
      {WS_EX_CONTROLPARENT,
       kClassName,
       Wide(shownCaption_),
       WS_POPUP | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_SYSMENU | WS_CLIPCHILDREN,
       {placed.left, placed.top, placed.right, placed.bottom},
       application_.Handle(),
       0,
       CreationParameter()});
  MarkStart(StartStep::WindowMade);

  LoadIcons();
  strip_ = std::make_unique<CaptionStrip>(theme_, window_, application_.Handle(),
                                          definition.captionStripHeight);
  const Surface::CommandHandler onCommand = [this](WPARAM wParam, LPARAM lParam) {
    OnCommand(wParam, lParam);
  };
  // Every control object is made before any window, so ParentOf can find any parent by name,
  // whatever order the definitions come in.
  for (const auto& control : definition.controls) {
    controls_[control.name] = MakeFormControl(context_, control, onCommand);
  }
  // The page control now; a page and what lies on it when the page is first needed.
  for (const auto& control : definition.controls) {
    // Controls that are neither a page nor on one are created now, including the page control.
    // Pages and their contents wait for BuildPage.
    if (control.kind != ControlKind::Page && definition.PageOf(control.name).empty())
      CreateControl(*controls_.at(control.name));
  }
  // Access letters are underlined only after Alt, unless the user always wants them.
  BOOL cues = FALSE;
  ::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cues, 0);
  cuesShown_ = cues != FALSE;
  // Run consults this filter for each message, ahead of IsDialogMessageW.
  application_.SetKeyFilter([this](const MSG& message) { return FilterKey(message); });
  // A monitor of another DPI than the system's.
  if (WindowDpi(window_) != theme_.dpi) ApplyDpi(WindowDpi(window_));
  wizard.AdvMetroFormCreate();
  MarkStart(StartStep::PageMade);
}

void MainWindow::BuildPage(std::string_view page) const {
  // builtPages_ makes repeated calls for the same page do nothing, and an empty name builds
  // nothing.
  if (page.empty() || !builtPages_.insert(page).second) return;
  // The page window is made first, because its controls are created as its children.
  CreateControl(*controls_.at(page));
  const auto& definition = form_.Definition();
  for (const auto& control : definition.controls) {
    if (definition.PageOf(control.name) == page) CreateControl(*controls_.at(control.name));
  }
  // The finished report is built only together with the page that holds its note.
  if (page == definition.finishedNote.parent) CreateFinishedReport();
  ArrangeTabOrder(page);
}

HWND MainWindow::ParentOf(const ControlDefinition& control) const {
  if (control.parent.empty()) return window_;
  return controls_.at(control.parent)->Window();
}

void MainWindow::CreateControl(FormControl& control) const {
  control.Create(ParentOf(control.Definition()), BoundsOf(control));
}

RECT MainWindow::Scaled(const Bounds& bounds) const {
  const int left = theme_.S(bounds.left);
  const int top = theme_.S(bounds.top);
  return {left, top, left + theme_.S(bounds.width), top + theme_.S(bounds.height)};
}

RECT MainWindow::BoundsOf(const FormControl& control) const {
  RECT parent{};
  ::GetClientRect(ParentOf(control.Definition()), &parent);
  // The bounds are read from form_.Control at each call, so changed positions in the model take
  // effect on the next Layout.
  return control.BoundsIn(parent, Scaled(form_.Control(control.Definition().name).bounds));
}

void MainWindow::CreateFinishedReport() const {
  const FormDefinition& definition = form_.Definition();
  finishedReport_ = std::make_unique<FinishedReportView>(context_);
  finishedReport_->Create(ParentOf(definition.finishedNote),
                          dynamic_cast<TextLabel&>(*controls_.at(definition.finishedText)),
                          Scaled(definition.finishedNote.bounds),
                          Scaled(definition.runLogLink.bounds));
}

void MainWindow::OnApplied() {
  ApplyTexts();
  Layout();
}

void MainWindow::ApplyTexts() {
  // The title and the strip are touched only when the caption changes. The strip paints the
  // caption itself, so it is invalidated.
  if (form_.Caption() != shownCaption_) {
    shownCaption_ = form_.Caption();
    ::SetWindowTextW(window_, Wide(shownCaption_));
    if (strip_) ::InvalidateRect(window_, nullptr, FALSE);
  }
  theme_.text.fontName = form_.Font().name;
  theme_.text.fontHeight96 = form_.Font().height;
  for (const auto& [name, control] : controls_) {
    // Controls whose pages are not yet built are skipped here.
    if (control->Created()) control->Apply();
  }
  if (strip_) strip_->NameButtons();
  // This runs after every text and button name is set.
  AssignAccessKeys();
}

void MainWindow::SetSaPassword(const Text& password) {
  saPassword_ = password;
  // Before the window exists, the password is only stored.
  if (window_ != nullptr) ApplyTexts();
}

void MainWindow::Layout() {
  // Layout can be reached before Create has made the strip and the controls. Since controls_ is
  // filled only after strip_, strip_ is used unchecked below.
  if (window_ == nullptr || controls_.empty()) return;
  strip_->Place();
  for (const auto& control : form_.Definition().controls) {
    FormControl& placed = *controls_.at(control.name);
    if (placed.Created()) placed.Place(BoundsOf(placed));
  }
  if (finishedReport_) {
    finishedReport_->Place(Scaled(form_.Definition().finishedNote.bounds),
                           Scaled(form_.Definition().runLogLink.bounds));
  }
}

void MainWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Menu and accelerator commands carry no source window, so only control notifications are
  // routed.
  const auto source = reinterpret_cast<HWND>(lParam);
  if (source == nullptr) return;
  for (const auto& [name, control] : controls_) {
    if (control->Window() == source) control->OnCommand(HIWORD(wParam));
  }
}

AccessibleFacts MainWindow::Facts() const {
  AccessibleFacts facts;
  facts.name = form_.Caption();
  return facts;
}

// The accessible parts are the strip's buttons, in their strip order.
std::size_t MainWindow::PartCount() const {
  return strip_ != nullptr ? strip_->Buttons().Count() : 0;
}

AccessiblePart* MainWindow::Part(std::size_t index) {
  return index < PartCount() ? &strip_->Buttons().At(index) : nullptr;
}

LRESULT MainWindow::HitTest(POINT screen) const {
  // The strip's buttons are the window's own client area, above its frame's edges.
  if (strip_ != nullptr) {
    POINT client = screen;
    ::ScreenToClient(window_, &client);
    // Buttons are tested before the borders, so a click on the close button near the top-right
    // corner does not start a resize.
    if (strip_->Buttons().ButtonAt(client) != nullptr) return HTCLIENT;
  }
  RECT window{};
  ::GetWindowRect(window_, &window);
  // A zoomed window has no resize borders. Where theme_.S(5) is 5, a point 3 pixels from the left
  // and 2 from the top returns HTTOPLEFT.
  const int border = ::IsZoomed(window_) ? 0 : theme_.S(kResizeBorder);
  const bool left = screen.x < window.left + border;
  const bool right = screen.x >= window.right - border;
  const bool top = screen.y < window.top + border;
  const bool bottom = screen.y >= window.bottom - border;
  if (top && left) return HTTOPLEFT;
  if (top && right) return HTTOPRIGHT;
  if (bottom && left) return HTBOTTOMLEFT;
  if (bottom && right) return HTBOTTOMRIGHT;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  if (top) return HTTOP;
  if (bottom) return HTBOTTOM;
  // The rest of the strip's height is the caption, so the system lets the user drag the window
  // there and double-click it to maximise.
  if (strip_ != nullptr && screen.y < window.top + strip_->Height()) return HTCAPTION;
  return HTCLIENT;
}

LRESULT MainWindow::HandleMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE:
      // Only a wParam of TRUE asks for the client rectangle in rgrc[0]; the return value is the
      // same either way.
      if (wParam != FALSE && ::IsZoomed(window_)) {
        // Maximised, the frame lies outside the monitor: keep the content on it.
        auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
        const int frame =
            ::GetSystemMetrics(SM_CXSIZEFRAME) + ::GetSystemMetrics(SM_CXPADDEDBORDER);
        ::InflateRect(&params->rgrc[0], -frame, -frame);
      }
      return 0;  // no frame of the system's: the client area is the whole window
    case WM_NCACTIVATE:
      ::InvalidateRect(window_, nullptr, FALSE);
      // An lParam of -1 tells DefWindowProcW not to repaint the non-client area, which this window
      // does not have.
      return ::DefWindowProcW(window_, message, wParam, -1);
    case WM_NCHITTEST:
      return HitTest({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      // The minimum size comes from the definition in 96-DPI units and is scaled to the current
      // DPI.
      info->ptMinTrackSize = {theme_.S(form_.Definition().minWidth),
                              theme_.S(form_.Definition().minHeight)};
      return 0;
    }
    case WM_SIZE:
      Layout();
      // Refresh runs after Layout, so the maximise button's glyph and name follow the new zoom
      // state.
      if (strip_) strip_->Refresh();
      return 0;
    case WM_DPICHANGED: {
      ApplyDpi(HIWORD(wParam));
      // The window moves to the rectangle the system suggests for the new DPI.
      MoveWindowTo(window_, *reinterpret_cast<const RECT*>(lParam));  // the suggested place
      return 0;
    }
    case WM_THEMECHANGED:
      ApplyVisualStyle();
      return 0;
    case WM_SETCURSOR:
      // TRUE stops further cursor handling; otherwise DefWindowProcW sets the class's arrow
      // cursor.
      if (application_.ApplyScreenCursor()) return TRUE;
      break;
    case WM_TIMER:
      // Other timers go on to DefWindowProcW.
      if (wParam != kElapsedTimerId) break;
      One<WaitPanel>().Tick();
      return 0;
    case WM_ERASEBKGND:
      // Returning nonzero reports the background as erased, since the paint code covers the whole
      // strip.
      return 1;
    case WM_PAINT: {
      // The window draws its caption strip alone; the page control covers the rest.
      const RECT strip = strip_ ? strip_->Area() : RECT{};
      // Only the strip's rectangle is painted, band by band, into a buffered DC.
      for (BufferedPaint paint(window_, &strip); paint.NextBand();)
        strip_->Paint(paint.dc(), paint.client(), form_.Caption(), smallIcon_.get());
      MarkStart(StartStep::Painted);
      return 0;
    }
    case WM_COMMAND:
      // The dialog keys: Enter presses the page's forward button, Escape its "Beenden".
      if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // IsDialogMessageW turns Enter and Escape into IDOK and IDCANCEL clicks, and those arrive
        // here.
        PressDialogKey(LOWORD(wParam) == IDOK);
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      // Alt alone shows the keyboard cues; it does not put the window into menu mode, where
      // the next key would be lost. Alt + Space still opens the window menu.
      if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == 0) return 0;
      break;
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      // The strip's buttons see the mouse first; anything they do not take falls through to the
      // default handling.
      if (strip_ != nullptr && strip_->Buttons().HandleMouse(message, wParam, lParam)) return 0;
      break;
    case WM_GETOBJECT:
      if (const LRESULT answer =
              AnswerGetObject(window_, wParam, lParam,
                              [](HWND window) -> AccessibleSource* {
                                // The callback maps the handle back to this object, which answers
                                // for the window and its strip buttons.
                                return static_cast<MainWindow*>(WindowObject::FromWindow(window));
                              });
          answer != 0) {
        return answer;
      }
      break;
    case kStartStepQuery:
      return StartMark(wParam);
    case kAcceptsOperatorInput:
      return AcceptsOperatorInput() ? 1 : 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        // The focused child is remembered on deactivation, so reactivation can restore it.
        if (focus != nullptr && ::IsChild(window_, focus)) focusOnActivate_ = focus;
        return 0;
      }
      // The control that had the focus gets it back, else the page's first input.
      if (focusOnActivate_ == nullptr || !::IsChild(window_, focusOnActivate_) ||
          !::IsWindowVisible(focusOnActivate_)) {
        // The fallback is used when the remembered control is gone, is no longer a child, or is
        // hidden.
        focusOnActivate_ = FirstTabStop();
      }
      ::SetFocus(focusOnActivate_);
      return 0;
    case WM_CLOSE:
      // The installation run is waiting for an installer: the window stays until it ends.
      if (wizard_ != nullptr && !wizard_->AcceptsOperatorInput()) return 0;
      ::DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      if (RunPostedDefaultAction(window_, message, wParam, this)) return 0;
      break;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace kelvo::win32
