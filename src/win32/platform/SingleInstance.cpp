#include "win32/platform/SingleInstance.h"

namespace kelvo::win32 {

namespace {

constexpr wchar_t kMutexName[] = L"Local\\Kelvo-Installation.Wizard";
constexpr DWORD kStartingWizardWait = 10000;
constexpr DWORD kPollInterval = 50;

}  // namespace

SingleInstance::SingleInstance() : mutex_(::CreateMutexW(nullptr, FALSE, kMutexName)) {
  // Without the object (no rights, no memory) one wizard too many is better than none at all.
  first_ = !mutex_ || ::GetLastError() != ERROR_ALREADY_EXISTS;
}

void BringRunningWizardToFront(const wchar_t* windowClass) {
  HWND window = nullptr;
  for (DWORD waited = 0; waited <= kStartingWizardWait; waited += kPollInterval) {
    window = ::FindWindowW(windowClass, nullptr);
    if (window != nullptr && ::IsWindowVisible(window)) break;
    window = nullptr;
    ::Sleep(kPollInterval);
  }
  if (window == nullptr) return;
  if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
  // A question or message the wizard shows is what the operator must see first.
  ::SetForegroundWindow(::GetLastActivePopup(window));
}

}  // namespace kelvo::win32
