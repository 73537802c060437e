#include "support/WindowFinder.h"

namespace kelvo::test {

namespace {

bool Matches(HWND window, const WindowQuery& query) {
  if (query.visibleOnly && !::IsWindowVisible(window)) return false;
  if (query.processId != 0) {
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != query.processId) return false;
  }
  if (!query.className.empty() && ClassName(window) != query.className) return false;
  return WindowText(window) == query.title;
}

constexpr DWORD kPollMs = 20;

struct Search {
  const WindowQuery* query;
  HWND found;
};

BOOL CALLBACK FindMatch(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (!Matches(window, *search->query)) return TRUE;
  search->found = window;
  return FALSE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<ChildWindow>*>(param)->push_back(
      {window, ClassName(window), WindowText(window), ::GetDlgCtrlID(window),
       ::IsWindowVisible(window) != FALSE});
  return TRUE;
}

}  // namespace

std::wstring WindowText(HWND window) {
  // WM_GETTEXT works across processes, unlike GetWindowText on another process's controls.
  const auto length = static_cast<std::size_t>(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  const auto copied = static_cast<std::size_t>(
      ::SendMessageW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data())));
  text.resize(copied);
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  const int length = ::GetClassNameW(window, name, 256);
  return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

HWND FindTopWindow(const WindowQuery& query) {
  Search search{&query, nullptr};
  ::EnumWindows(FindMatch, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForTopWindow(const WindowQuery& query, DWORD limitMs) {
  for (DWORD waited = 0;; waited += kPollMs) {
    if (HWND found = FindTopWindow(query)) return found;
    if (waited >= limitMs) return nullptr;
    ::Sleep(kPollMs);
  }
}

bool WaitForWindowGone(HWND window, DWORD limitMs) {
  for (DWORD waited = 0;; waited += kPollMs) {
    if (!::IsWindow(window)) return true;
    if (waited >= limitMs) return false;
    ::Sleep(kPollMs);
  }
}

std::vector<ChildWindow> Children(HWND parent) {
  std::vector<ChildWindow> children;
  ::EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

namespace {

bool IsPushButton(const ChildWindow& child) {
  if (!child.visible || child.className != L"Button") return false;
  const auto type = static_cast<DWORD>(::GetWindowLongW(child.handle, GWL_STYLE)) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

}  // namespace

std::vector<std::wstring> ButtonCaptions(HWND parent) {
  std::vector<std::wstring> captions;
  for (const auto& child : Children(parent)) {
    if (IsPushButton(child)) captions.push_back(child.text);
  }
  return captions;
}

HWND DefaultButton(HWND parent) {
  for (const auto& child : Children(parent)) {
    if (IsPushButton(child) && (static_cast<DWORD>(::GetWindowLongW(child.handle, GWL_STYLE)) &
                                BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      return child.handle;
    }
  }
  return nullptr;
}

HWND FindChild(HWND parent, std::wstring_view className, std::wstring_view text) {
  for (const auto& child : Children(parent)) {
    if (child.visible && (className.empty() || child.className == className) &&
        child.text == text) {
      return child.handle;
    }
  }
  return nullptr;
}

bool ClickButton(HWND parent, std::wstring_view caption) {
  HWND button = FindChild(parent, L"Button", caption);
  if (button == nullptr) return false;
  ::PostMessageW(button, BM_CLICK, 0, 0);
  return true;
}

HWND FocusedWindow(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

void PressKey(HWND window, WORD virtualKey) {
  HWND target = FocusedWindow(window);
  if (target == nullptr) target = window;
  const UINT scan = ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
  // Repeat count 1 and the scan code; the key-up also carries the previous-state and
  // transition bits.
  const UINT down = 1u | (scan << 16);
  const UINT up = down | (1u << 30) | (1u << 31);
  ::PostMessageW(target, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(down));
  ::PostMessageW(target, WM_KEYUP, virtualKey, static_cast<LPARAM>(up));
}

}  // namespace kelvo::test
