#include "support/WizardProcess.h"

#include <stdexcept>
#include <string>

#include "support/AccessibleReading.h"
#include "support/WindowFinder.h"
#include "win32/WideText.h"
#include "win32/accessibility/AccessibleFacts.h"
#include "wizard/pages/FormDefinition.h"

namespace kelvo::test {

int id::Of(std::string_view controlName) {
  const ControlDefinition* control = FrmKelvoInstallDefinition().Find(controlName);
  if (control == nullptr) throw std::logic_error("no control named " + std::string(controlName));
  return control->id;
}

int id::OfPage(int pageIndex) {
  return Of(PageControlName(static_cast<Page>(pageIndex)));
}

using win32::FromWide;
using win32::Wide;

ProgramBuild BuildFor(const Environment& environment) {
  for (const auto& [name, value] : environment) {
    if (name.starts_with(u"KELVO_TEST_")) return ProgramBuild::WithTestSeams;
  }
  return ProgramBuild::Shipped;
}

namespace {

bool Overridden(const wchar_t* entry, const Environment& additions) {
  for (const auto& [name, value] : additions) {
    const std::wstring prefix = std::wstring(Wide(name)) + L"=";
    if (_wcsnicmp(entry, prefix.c_str(), prefix.size()) == 0) return true;
  }
  return false;
}

// The caller's environment with the test's additions in place of its own values, as
// CreateProcessW wants it.
std::wstring EnvironmentBlock(const Environment& additions) {
  std::wstring block;
  wchar_t* current = ::GetEnvironmentStringsW();
  for (const wchar_t* entry = current; *entry != L'\0'; entry += wcslen(entry) + 1) {
    if (!Overridden(entry, additions)) {
      block += entry;
      block.push_back(L'\0');
    }
  }
  ::FreeEnvironmentStringsW(current);
  for (const auto& [name, value] : additions) {
    block += win32::Wide(name + u"=" + value);
    block.push_back(L'\0');
  }
  block.push_back(L'\0');
  return block;
}

constexpr DWORD kClickWait = 3000;

}  // namespace

Text TextOfWindow(HWND window) {
  return FromWide(WindowText(window).c_str());
}

namespace {

struct DescendantSearch {
  int id;
  HWND found;
};

BOOL CALLBACK MatchDescendant(HWND child, LPARAM data) {
  auto* search = reinterpret_cast<DescendantSearch*>(data);
  if (::GetDlgCtrlID(child) != search->id) return TRUE;
  search->found = child;
  return FALSE;
}

struct ProcessSearch {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK MatchProcess(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<ProcessSearch*>(data);
  DWORD processId = 0;
  ::GetWindowThreadProcessId(window, &processId);
  if (processId == search->processId) search->found.push_back(window);
  return TRUE;
}

}  // namespace

HWND FindDescendant(HWND parent, int controlId) {
  DescendantSearch search{controlId, nullptr};
  ::EnumChildWindows(parent, &MatchDescendant, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
  ProcessSearch search{processId, {}};
  ::EnumWindows(&MatchProcess, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND TopLevelWindowOfClass(DWORD processId, std::wstring_view className) {
  for (HWND window : TopLevelWindowsOf(processId)) {
    if (ClassName(window) == className) return window;
  }
  return nullptr;
}

Environment WithStubLog(const Text& stubLog, const Environment& environment) {
  Environment all{{u"KELVO_STUB_LOG", stubLog}};
  all.insert(all.end(), environment.begin(), environment.end());
  return all;
}

WizardProcess::WizardProcess(const Medium& medium, const Environment& environment,
                             const Text& arguments)
    : WizardProcess(medium / u"KelvoInstall.exe", medium.Path(), environment, arguments) {}

WizardProcess::WizardProcess(const Text& program, const Text& directory,
                             const Environment& environment, const Text& arguments) {
  std::wstring commandLine = L"\"" + std::wstring(Wide(program)) + L"\"";
  if (!arguments.empty()) commandLine += L" " + std::wstring(Wide(arguments));
  std::wstring block = EnvironmentBlock(environment);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(Wide(program), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, block.data(), Wide(directory), &startup,
                        &info)) {
    throw std::runtime_error("cannot start " + TextToUtf8(program));
  }
  ::CloseHandle(info.hThread);
  process_.reset(info.hProcess);
  processId_ = info.dwProcessId;
}

WizardProcess::~WizardProcess() {
  if (process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
    ::TerminateProcess(process_.get(), 1);
    ::WaitForSingleObject(process_.get(), 5000);
  }
}

HWND WizardProcess::Window() {
  if (window_ != nullptr && ::IsWindow(window_)) return window_;
  WaitUntil([this] {
    for (HWND window : TopLevelWindowsOf(processId_)) {
      if (ClassName(window) == L"TFrmKelvoInstall" && ::IsWindowVisible(window)) {
        window_ = window;
        return true;
      }
    }
    return ::WaitForSingleObject(process_.get(), 0) != WAIT_TIMEOUT;
  });
  return window_;
}

HWND WizardProcess::Control(int controlId) {
  const HWND window = Window();
  if (window == nullptr) throw std::runtime_error("the wizard window did not appear");
  const HWND control = FindDescendant(window, controlId);
  if (control == nullptr) throw std::runtime_error("no control " + std::to_string(controlId));
  return control;
}

std::optional<DrawnPart> WizardProcess::Part(int controlId) {
  const FormDefinition& form = FrmKelvoInstallDefinition();
  for (const ControlDefinition& control : form.controls) {
    if (control.id != controlId) continue;
    const auto place = form.PartPlaceOf(control.name);
    if (!place) return std::nullopt;
    return DrawnPart{Control(id::Of(place->host)), place->child};
  }
  return std::nullopt;
}

bool WizardProcess::Exists(int controlId) {
  const FormDefinition& form = FrmKelvoInstallDefinition();
  int windowId = controlId;
  for (const ControlDefinition& control : form.controls) {
    if (control.id != controlId) continue;
    if (const auto place = form.PartPlaceOf(control.name)) windowId = id::Of(place->host);
  }
  const HWND window = Window();
  return window != nullptr && FindDescendant(window, windowId) != nullptr;
}

Text WizardProcess::TextOf(int controlId) {
  if (const auto part = Part(controlId)) return FromWide(ReadPart(part->host, part->child).name);
  return TextOfWindow(Control(controlId));
}

RECT WizardProcess::ScreenRect(int controlId) {
  RECT rect{};
  if (const auto part = Part(controlId)) return ReadPart(part->host, part->child).location;
  ::GetWindowRect(Control(controlId), &rect);
  return rect;
}

bool WizardProcess::Checked(int controlId) {
  return ::SendMessageW(Control(controlId), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool WizardProcess::Visible(int controlId) {
  if (const auto part = Part(controlId)) {
    return ::IsWindowVisible(part->host) != FALSE &&
           (ReadPart(part->host, part->child).state & STATE_SYSTEM_INVISIBLE) == 0;
  }
  return ::IsWindowVisible(Control(controlId)) != FALSE;
}

WizardPage WizardProcess::Page() {
  const HWND window = Window();
  for (int i = 0; i < 5; ++i) {
    // A page is made when it is first shown.
    const HWND page = window != nullptr ? FindDescendant(window, id::OfPage(i)) : nullptr;
    if (page != nullptr && ::IsWindowVisible(page)) return static_cast<WizardPage>(i);
  }
  return WizardPage::None;
}

void WizardProcess::Click(int controlId) {
  DWORD_PTR result = 0;
  // A part's default action, sent rather than posted as a screen reader's is, so that the
  // click has been handled when this returns.
  if (const auto part = Part(controlId)) {
    ::SendMessageTimeoutW(part->host, win32::kRunDefaultAction, static_cast<WPARAM>(part->child), 0,
                          SMTO_NORMAL, kClickWait, &result);
    return;
  }
  ::SendMessageTimeoutW(Control(controlId), BM_CLICK, 0, 0, SMTO_NORMAL, kClickWait, &result);
}

void WizardProcess::SetText(int controlId, const Text& text) {
  ::SendMessageW(Control(controlId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text)));
}

void WizardProcess::PickLanguage(const Text& entry) {
  const HWND box = Control(id::kLanguages);
  const LRESULT index = ::SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(Wide(entry)));
  if (index < 0) throw std::runtime_error("no language entry " + TextToUtf8(entry));
  ::SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // The notification a pick from the list sends to the box's parent.
  DWORD_PTR result = 0;
  ::SendMessageTimeoutW(::GetParent(box), WM_COMMAND,
                        MAKEWPARAM(::GetDlgCtrlID(box), CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(box), SMTO_NORMAL, kClickWait, &result);
}

HWND WizardProcess::WaitForDialog(const Text& title, DWORD timeoutMs) {
  HWND dialog = nullptr;
  WaitUntil(
      [&] {
        for (HWND window : TopLevelWindowsOf(processId_)) {
          if (window != window_ && ::IsWindowVisible(window) && ClassName(window) == L"#32770" &&
              TextOfWindow(window) == title) {
            dialog = window;
            return true;
          }
        }
        return false;
      },
      timeoutMs);
  return dialog;
}

bool WizardProcess::NoDialog() {
  for (HWND window : TopLevelWindowsOf(processId_)) {
    if (window != window_ && ::IsWindowVisible(window) && ClassName(window) == L"#32770") {
      return false;
    }
  }
  return true;
}

bool WizardProcess::WaitForExit(DWORD timeoutMs) {
  return ::WaitForSingleObject(process_.get(), timeoutMs) == WAIT_OBJECT_0;
}

DWORD WizardProcess::ExitCode() const {
  DWORD code = 0;
  ::GetExitCodeProcess(process_.get(), &code);
  return code;
}

}  // namespace kelvo::test
