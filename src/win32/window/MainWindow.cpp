#include "win32/window/MainWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <stdexcept>

#include "ResourceIds.h"
#include "platform/Text.h"
#include "win32/WindowClass.h"
#include "win32/ui/AlphaBitmap.h"
#include "win32/ui/BufferedPaint.h"
#include "wizard/EventBindings.h"
#include "wizard/PasswordHint.h"
#include "wizard/ResourceStrings.h"
#include "wizard/WindowPlacement.h"

namespace kelvo::win32 {

namespace {

constexpr const wchar_t* kClassName = kMainWindowClass;
constexpr int kResizeBorder = 5;
constexpr int kDesignedBarWidth = 805;  // the bar width the right-hand buttons are placed for
constexpr int kGlyphSize = 24;
constexpr UINT_PTR kElapsedTimerId = 1;
// The finished page's note, below the page's text (96 DPI).
constexpr Bounds kFinishedNoteBounds{10, 190, 780, 80};

}  // namespace

MainWindow::MainWindow(Application& application, FormModel& form)
    : application_(application), form_(form) {
  form_.SetOnApplied([this] {
    // Every text changes at once: one repaint at the end instead of one per control. Redrawing
    // switched on again would show a window that is still hidden.
    const bool shown = ::IsWindowVisible(window_) != FALSE;
    if (shown) ::SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
    ApplyTexts();
    Layout();
    if (!shown) return;
    ::SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  });
}

MainWindow::~MainWindow() {
  form_.SetOnApplied(nullptr);
  owned_.clear();
  strip_.reset();
  if (window_ != nullptr) {
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    ::DestroyWindow(window_);
  }
}

void MainWindow::Create(Wizard& wizard) {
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
  CreateWindowChecked(
      {WS_EX_CONTROLPARENT,
       kClassName,
       Wide(shownCaption_),
       WS_POPUP | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_SYSMENU | WS_CLIPCHILDREN,
       {placed.left, placed.top, placed.right, placed.bottom},
       application_.Handle(),
       0,
       CreationParameter()});

  browseGlyph_.reset(static_cast<HBITMAP>(::LoadImageW(
      ModuleInstance(), MAKEINTRESOURCEW(IDB_BROWSE), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  theme_.browseGlyph = browseGlyph_.get();
  LoadIcons();
  strip_ = std::make_unique<CaptionStrip>(theme_, window_, application_.Handle(),
                                          form_.Definition().captionStripHeight);
  for (const auto& control : definition.controls) CreateControl(control);
  CreateFinishedNote();
  ArrangeTabOrder();
  NameSystemControls();
  pathField_->SetButtonName(theme_.String(res::kBrowseButton));
  // Access letters are underlined only after Alt, unless the user always wants them.
  BOOL cues = FALSE;
  ::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cues, 0);
  cuesShown_ = cues != FALSE;
  application_.SetKeyFilter([this](const MSG& message) { return FilterKey(message); });
  // A monitor of another DPI than the system's.
  if (WindowDpi(window_) != theme_.dpi) ApplyDpi(WindowDpi(window_));
  wizard.AdvMetroFormCreate();
}

void MainWindow::CreateFinishedNote() {
  finishedNote_ = std::make_unique<HtmlLabel>(theme_);
  finishedNote_->Create(surfaces_.at("tsFertig")->hwnd(), kFinishedNoteId, FinishedNoteBounds(),
                        false, nullptr);
  ::ShowWindow(finishedNote_->hwnd(), SW_HIDE);
}

RECT MainWindow::FinishedNoteBounds() const {
  return Scaled(kFinishedNoteBounds);
}

HWND MainWindow::ParentOf(const ControlDefinition& control) const {
  if (control.parent.empty()) return window_;
  return byName_.at(control.parent)->hwnd();
}

void MainWindow::CreateControl(const ControlDefinition& control) {
  const HWND parent = ParentOf(control);
  const RECT bounds = BoundsOf(control);
  const bool tabStop = control.tabOrder >= 0;
  std::unique_ptr<Control> created;
  // Each control takes its texts before its window exists, so the window is made with them.
  switch (control.kind) {
    case ControlKind::PageControl:
    case ControlKind::Page: {
      const bool isPage = control.kind == ControlKind::Page;
      auto surface = std::make_unique<Surface>(kPageColor, !isPage);
      surface->Create(parent, control.id, bounds, Text(control.name.begin(), control.name.end()),
                      !isPage, [this](WPARAM wParam, LPARAM lParam) { OnCommand(wParam, lParam); });
      surfaces_[control.name] = surface.get();
      created = std::move(surface);
      break;
    }
    case ControlKind::HtmlLabel:
    case ControlKind::PlainLabel: {
      auto label = std::make_unique<HtmlLabel>(theme_);
      labels_[control.name] = label.get();
      ApplyText(control);
      std::function<void()> onClick;
      if (const ClickHandler handler = ClickHandlerFor(control.name); handler != nullptr) {
        onClick = [this, handler] { RunHandler(handler); };
      }
      label->Create(parent, control.id, bounds, control.handCursor, std::move(onClick));
      created = std::move(label);
      break;
    }
    case ControlKind::HtmlCheckBox: {
      auto check = std::make_unique<HtmlCheck>(theme_, HtmlCheck::Mode::CheckBox);
      checks_[control.name] = check.get();
      ApplyText(control);
      check->Create(parent, control.id, bounds, control.readOnly, tabStop, nullptr);
      created = std::move(check);
      break;
    }
    case ControlKind::HtmlRadioGroup: {
      auto group = std::make_unique<HtmlRadioGroup>(theme_, kPageColor);
      const ControlState& state = form_.Control(control.name);
      group->SetCaption(state.caption);
      group->Create(parent, control.id, bounds, state.items, tabStop);
      group->SetItemIndex(control.itemIndex);
      radioGroup_ = group.get();
      created = std::move(group);
      break;
    }
    case ControlKind::BrowseEdit: {
      auto field = std::make_unique<BrowseEdit>(theme_);
      const FontState font = form_.ControlFont(control.name);
      field->SetFont(font.name, font.height);
      field->Create(parent, control.id, bounds, tabStop);
      pathField_ = field.get();
      created = std::move(field);
      break;
    }
    case ControlKind::ComboBox: {
      languageBox_ =
          CreateWindowChecked({0,
                               L"COMBOBOX",
                               L"",
                               WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL |
                                   (tabStop ? WS_TABSTOP : 0U),
                               {bounds.left, bounds.top, bounds.right, bounds.top + theme_.S(200)},
                               parent,
                               control.id});
      languageHandler_ = ClickHandlerFor(control.name);
      languageBoxFont_ = theme_.Font();
      ::SendMessageW(languageBox_, WM_SETFONT, reinterpret_cast<WPARAM>(languageBoxFont_), FALSE);
      SetLanguageBoxHeight(bounds.bottom - bounds.top);
      ApplyText(control);
      return;
    }
    case ControlKind::ButtonBar:
    case ControlKind::WaitPanel: {
      const bool bar = control.kind == ControlKind::ButtonBar;
      auto panel =
          std::make_unique<Panel>(theme_, bar ? kBarColor : kWaitPanelColor,
                                  bar ? Panel::Bevel::RaisedOuter : Panel::Bevel::RaisedInner);
      panels_[control.name] = panel.get();
      if (!bar) waitPanel_ = panel.get();
      ApplyText(control);
      if (!bar) panel->SetCaptionBand(kWaitCaptionBand);
      panel->Create(parent, control.id, bounds, control.visible);
      if (!bar) waitProgress_.Create(panel->hwnd());
      created = std::move(panel);
      break;
    }
    case ControlKind::SpeedButton: {
      auto button = std::make_unique<SpeedButton>(theme_, kBarButtonLook);
      buttons_[control.name] = button.get();
      ApplyText(control);
      const auto glyph = static_cast<std::size_t>(control.glyph);
      button->SetGlyph(
          [this, glyph](HDC dc, const RECT& square, COLORREF) {
            if (glyph < theme_.glyphs.size()) {
              DrawAlphaBitmap(dc, theme_.glyphs[glyph], square.left, square.top,
                              square.right - square.left);
            }
          },
          kGlyphSize, control.captionLeftOfGlyph);
      button->Create(parent, control.id, bounds,
                     [this, handler = ClickHandlerFor(control.name)] { RunHandler(handler); });
      created = std::move(button);
      break;
    }
  }
  byName_[control.name] = created.get();
  owned_.push_back(std::move(created));
}

void MainWindow::ApplyTexts() {
  if (form_.Caption() != shownCaption_) {
    shownCaption_ = form_.Caption();
    ::SetWindowTextW(window_, Wide(shownCaption_));
  }
  theme_.text.fontName = form_.Font().name;
  theme_.text.fontHeight96 = form_.Font().height;
  for (const auto& control : form_.Definition().controls) ApplyText(control);
  if (strip_) strip_->NameButtons();
  if (pathField_ != nullptr) pathField_->SetButtonName(theme_.String(res::kBrowseButton));
  if (!buttons_.empty()) AssignAccessKeys();
  if (theme_.Font() != languageBoxFont_) {
    languageBoxFont_ = theme_.Font();
    ::SendMessageW(languageBox_, WM_SETFONT, reinterpret_cast<WPARAM>(languageBoxFont_), TRUE);
  }
}

void MainWindow::ApplyText(const ControlDefinition& control) {
  const ControlState& state = form_.Control(control.name);
  if (auto label = labels_.find(control.name); label != labels_.end()) {
    label->second->SetHtml(CaptionShown(control.name, state.caption, saPassword_));
  } else if (auto check = checks_.find(control.name); check != checks_.end()) {
    check->second->SetHtml(state.caption);
  } else if (auto button = buttons_.find(control.name); button != buttons_.end()) {
    button->second->SetCaption(state.caption);
  } else if (auto panel = panels_.find(control.name); panel != panels_.end()) {
    panel->second->SetCaption(state.caption);
  } else if (control.kind == ControlKind::HtmlRadioGroup) {
    radioGroup_->SetCaption(state.caption);
    radioGroup_->SetItems(state.items);
  } else if (control.kind == ControlKind::BrowseEdit) {
    const FontState font = form_.ControlFont(control.name);
    pathField_->SetFont(font.name, font.height);
  } else if (control.kind == ControlKind::ComboBox && languageBox_ != nullptr &&
             state.items != languageItems_) {
    // The items follow the data; the text the operator picked stays.
    languageItems_ = state.items;
    const Text text = LanguageText();
    ::SendMessageW(languageBox_, CB_RESETCONTENT, 0, 0);
    for (const auto& item : state.items) {
      ::SendMessageW(languageBox_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
    }
    SetLanguageText(text);
  }
}

void MainWindow::SetSaPassword(const Text& password) {
  saPassword_ = password;
  if (window_ != nullptr) ApplyTexts();
}

void MainWindow::LoadIcons() {
  bigIcon_.reset(static_cast<HICON>(::LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(IDI_MAINICON),
                                                 IMAGE_ICON, theme_.S(32), theme_.S(32), 0)));
  smallIcon_.reset(static_cast<HICON>(::LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(IDI_MAINICON),
                                                   IMAGE_ICON, theme_.S(16), theme_.S(16), 0)));
  for (HWND target : {window_, application_.Handle()}) {
    if (target == nullptr) continue;
    ::SendMessageW(target, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    ::SendMessageW(target, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
  }
}

void MainWindow::ApplyDpi(UINT dpi) {
  theme_.dpi = dpi;
  theme_.fonts.SetDpi(dpi);
  LoadIcons();
  ReloadGlyphs();
  ApplyTexts();
  waitProgress_.ApplyFont();
  Layout();
  ::InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::ResolveGlyphs(IconHolderWindow& icons) {
  icons_ = &icons;
  ReloadGlyphs();
}

void MainWindow::ReloadGlyphs() {
  theme_.glyphs.fill(nullptr);
  if (icons_ == nullptr) return;
  // Every button names its list as "xFrmIcons2010.png24black": the holder form by its name.
  if (icons_->Form().FormName() != "xFrmIcons2010") return;
  for (std::size_t i = 0; i < theme_.glyphs.size(); ++i) {
    theme_.glyphs[i] = icons_->Image("png24black", static_cast<int>(i), theme_.S(kGlyphSize));
  }
  for (auto& [name, button] : buttons_) button->Invalidate();
}

RECT MainWindow::Scaled(const Bounds& bounds) const {
  const int left = theme_.S(bounds.left);
  const int top = theme_.S(bounds.top);
  return {left, top, left + theme_.S(bounds.width), top + theme_.S(bounds.height)};
}

RECT MainWindow::BoundsOf(const ControlDefinition& control) {
  RECT parent{};
  ::GetClientRect(ParentOf(control), &parent);
  const RECT scaled = Scaled(form_.Control(control.name).bounds);
  switch (control.kind) {
    case ControlKind::PageControl:
      return {0, theme_.S(form_.Definition().captionStripHeight), parent.right, parent.bottom};
    case ControlKind::Page:
      return {1, 1, parent.right - 1, parent.bottom - 1};
    case ControlKind::ButtonBar:
      return {0, parent.bottom - theme_.S(kButtonBarHeight), parent.right, parent.bottom};
    case ControlKind::SpeedButton: {
      if (control.side == BarSide::Left) return scaled;
      // Right-hand buttons keep their distance from the bar's right edge.
      const int left = parent.right - theme_.S(kDesignedBarWidth - control.bounds.left);
      return {left, scaled.top, left + scaled.right - scaled.left, scaled.bottom};
    }
    case ControlKind::PlainLabel: {
      // Measured again only when its text or the font changes.
      const Text& caption = form_.Control(control.name).caption;
      if (caption != measuredCaption_ || theme_.Font() != measuredFont_) {
        measuredCaption_ = caption;
        measuredFont_ = theme_.Font();
        measuredWidth_ = HtmlLabel::NaturalWidth(theme_, caption);
      }
      RECT bounds = scaled;
      bounds.right = std::max(bounds.right, bounds.left + measuredWidth_);
      return bounds;
    }
    default:
      return scaled;
  }
}

void MainWindow::SetLanguageBoxHeight(int fieldHeight) {
  const int itemHeight = std::max(8, fieldHeight - theme_.S(6));
  if (::SendMessageW(languageBox_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0) != itemHeight) {
    ::SendMessageW(languageBox_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), itemHeight);
  }
}

void MainWindow::Layout() {
  if (window_ == nullptr || byName_.empty()) return;
  RECT client{};
  ::GetClientRect(window_, &client);
  strip_->Place();
  for (const auto& control : form_.Definition().controls) {
    const RECT bounds = BoundsOf(control);
    if (control.kind == ControlKind::ComboBox) {
      SetLanguageBoxHeight(bounds.bottom - bounds.top);
      PlaceWindow(languageBox_,
                  {bounds.left, bounds.top, bounds.right, bounds.top + theme_.S(200)});
    } else {
      byName_.at(control.name)->Place(bounds);
    }
  }
  waitProgress_.Place();
  if (finishedNote_) finishedNote_->Place(FinishedNoteBounds());
  ::InvalidateRect(window_, nullptr, FALSE);
}

void MainWindow::ShowPage(Page page) {
  activePage_ = page;
  for (int i = 0; i < 5; ++i) {
    const HWND pageWindow = surfaces_.at(PageControlName(i))->hwnd();
    ::ShowWindow(pageWindow, i == static_cast<int>(page) ? SW_SHOW : SW_HIDE);
  }
  AssignAccessKeys();
  // The page's first input takes the keyboard; none stays in a page no longer shown.
  FocusFirstTabStop();
}

bool MainWindow::Checked(CheckBox box) const {
  return checks_.at(CheckBoxControlName(box))->Checked();
}

void MainWindow::SetChecked(CheckBox box, bool checked) {
  checks_.at(CheckBoxControlName(box))->SetChecked(checked);
}

int MainWindow::ServerVersion() const {
  return radioGroup_->ItemIndex();
}

void MainWindow::SetServerVersion(int index) {
  radioGroup_->SetItemIndex(index);
}

void MainWindow::EnableServerVersion(int index, bool enabled) {
  radioGroup_->EnableItem(index, enabled);
}

Text MainWindow::DatabasePath() const {
  return pathField_->Value();
}

void MainWindow::SetDatabasePath(const Text& path) {
  pathField_->SetValue(path);
}

Text MainWindow::LanguageText() const {
  return TextOfWindow(languageBox_);
}

void MainWindow::SetLanguageText(const Text& text) {
  const LRESULT index = ::SendMessageW(languageBox_, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(Wide(text)));
  ::SendMessageW(languageBox_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ::SetWindowTextW(languageBox_, Wide(text));
}

void MainWindow::SetWaitPanelVisible(bool visible) {
  const HWND panel = waitPanel_->hwnd();
  // It lies over the hint below it.
  if (visible)
    ::SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::ShowWindow(panel, visible ? SW_SHOWNA : SW_HIDE);
  taskbar_.SetBusy(application_.Handle(), visible);
  if (!visible) ::KillTimer(window_, kElapsedTimerId);
}

void MainWindow::ShowRunStep(const Text& step, const Text& elapsedPattern) {
  waitProgress_.Start(step, elapsedPattern);
  ::SetTimer(window_, kElapsedTimerId, 1000, nullptr);
}

void MainWindow::SetFinishedNote(const Text& note) {
  finishedNote_->SetHtml(note);
  ::ShowWindow(finishedNote_->hwnd(), note.empty() ? SW_HIDE : SW_SHOWNA);
  finishedNote_->Invalidate();
}

void MainWindow::SetScreenCursor(ScreenCursor cursor) {
  application_.SetScreenCursor(cursor);
}

void MainWindow::ProcessMessages() {
  application_.ProcessMessages(wizard_ != nullptr && wizard_->Busy());
}

void MainWindow::Close() {
  ::PostMessageW(window_, WM_CLOSE, 0, 0);
}

void MainWindow::RunHandler(ClickHandler handler) {
  // While the installation run works, nothing else may start.
  if (handler == nullptr || wizard_ == nullptr || wizard_->Busy()) return;
  // A failure ends in the window procedure's error box; the window keeps running.
  (wizard_->*handler)();
}

void MainWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
  const auto source = reinterpret_cast<HWND>(lParam);
  if (source == languageBox_ && source != nullptr && HIWORD(wParam) == CBN_SELCHANGE) {
    // The pick becomes the box's text before the handler reads it.
    const LRESULT index = ::SendMessageW(languageBox_, CB_GETCURSEL, 0, 0);
    if (index < 0) return;
    const auto length =
        ::SendMessageW(languageBox_, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    std::wstring item(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
    ::SendMessageW(languageBox_, CB_GETLBTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(item.data()));
    ::SetWindowTextW(languageBox_, item.c_str());
    RunHandler(languageHandler_);
  }
}

LRESULT MainWindow::HitTest(POINT screen) const {
  RECT window{};
  ::GetWindowRect(window_, &window);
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
  if (strip_ != nullptr && screen.y < window.top + strip_->Height()) return HTCAPTION;
  return HTCLIENT;
}

LRESULT MainWindow::HandleMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE:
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
      return ::DefWindowProcW(window_, message, wParam, -1);
    case WM_NCHITTEST:
      return HitTest({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      info->ptMinTrackSize = {theme_.S(form_.Definition().minWidth),
                              theme_.S(form_.Definition().minHeight)};
      return 0;
    }
    case WM_SIZE:
      Layout();
      if (strip_) strip_->Refresh();
      return 0;
    case WM_DPICHANGED: {
      ApplyDpi(HIWORD(wParam));
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      ::SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SETCURSOR:
      if (application_.ApplyScreenCursor()) return TRUE;
      break;
    case WM_TIMER:
      if (wParam != kElapsedTimerId) break;
      waitProgress_.Tick();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      BufferedPaint paint(window_);
      if (strip_) strip_->Paint(paint.dc(), paint.client(), form_.Caption(), smallIcon_.get());
      return 0;
    }
    case WM_COMMAND:
      // The dialog keys: Enter presses the page's forward button, Escape its "Beenden".
      if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        PressDialogKey(LOWORD(wParam) == IDOK);
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      // Alt alone shows the keyboard cues; it does not put the window into menu mode, where
      // the next key would be lost. Alt + Space still opens the window menu.
      if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == 0) return 0;
      break;
    case kAcceptsOperatorInput:
      return AcceptsOperatorInput() ? 1 : 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        if (focus != nullptr && ::IsChild(window_, focus)) focusOnActivate_ = focus;
        return 0;
      }
      // The control that had the focus gets it back, else the page's first input.
      if (focusOnActivate_ == nullptr || !::IsChild(window_, focusOnActivate_) ||
          !::IsWindowVisible(focusOnActivate_)) {
        focusOnActivate_ = FirstTabStop();
      }
      ::SetFocus(focusOnActivate_);
      return 0;
    case WM_CLOSE:
      // The installation run is waiting for an installer: the window stays until it ends.
      if (wizard_ != nullptr && wizard_->Busy()) return 0;
      ::DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace kelvo::win32
