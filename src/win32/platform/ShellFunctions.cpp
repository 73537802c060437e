#include "win32/platform/ShellFunctions.h"

#include <ole2.h>

#include "win32/platform/SystemFunction.h"

namespace kelvo::win32::shell {

namespace {

// OLE for the window thread, from the first call that may need it to the end of the program.
class OleSession {
 public:
  OleSession() {
    const auto initialize =
        SystemFunction<decltype(::OleInitialize)>(L"ole32.dll", "OleInitialize");
    uninitialize_ = SystemFunction<decltype(::OleUninitialize)>(L"ole32.dll", "OleUninitialize");
    initialized_ =
        initialize != nullptr && uninitialize_ != nullptr && SUCCEEDED(initialize(nullptr));
  }
  ~OleSession() {
    if (initialized_) uninitialize_();
  }
  OleSession(const OleSession&) = delete;
  OleSession& operator=(const OleSession&) = delete;

 private:
  decltype(::OleUninitialize)* uninitialize_ = nullptr;
  bool initialized_ = false;
};

void StartOle() {
  static const OleSession session;
}

}  // namespace

HRESULT SpecialFolderLocation(HWND owner, int folder, PIDLIST_ABSOLUTE* list) {
  static const auto function = SystemFunction<decltype(::SHGetSpecialFolderLocation)>(
      L"shell32.dll", "SHGetSpecialFolderLocation");
  return function != nullptr ? function(owner, folder, list) : E_NOTIMPL;
}

bool PathFromIdList(PCIDLIST_ABSOLUTE list, wchar_t (&path)[MAX_PATH]) {
  static const auto function =
      SystemFunction<decltype(::SHGetPathFromIDListW)>(L"shell32.dll", "SHGetPathFromIDListW");
  return function != nullptr && function(list, path) != FALSE;
}

void Free(void* memory) {
  if (memory == nullptr) return;
  static const auto function =
      SystemFunction<decltype(::CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");
  if (function != nullptr) function(memory);
}

HRESULT CreateItemFromParsingName(const wchar_t* path, REFIID interfaceId, void** item) {
  StartOle();
  static const auto function = SystemFunction<decltype(::SHCreateItemFromParsingName)>(
      L"shell32.dll", "SHCreateItemFromParsingName");
  return function != nullptr ? function(path, nullptr, interfaceId, item) : E_NOTIMPL;
}

bool Execute(SHELLEXECUTEINFOW& info) {
  StartOle();
  static const auto function =
      SystemFunction<decltype(::ShellExecuteExW)>(L"shell32.dll", "ShellExecuteExW");
  if (function == nullptr) {
    ::SetLastError(ERROR_PROC_NOT_FOUND);
    return false;
  }
  return function(&info) != FALSE;
}

void Open(HWND owner, const wchar_t* file, int show) {
  StartOle();
  static const auto function =
      SystemFunction<decltype(::ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  if (function != nullptr) function(owner, L"open", file, nullptr, nullptr, show);
}

HRESULT CreateInstance(REFCLSID type, REFIID interfaceId, void** object) {
  StartOle();
  static const auto function =
      SystemFunction<decltype(::CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
  return function != nullptr ? function(type, nullptr, CLSCTX_INPROC_SERVER, interfaceId, object)
                             : E_NOTIMPL;
}

LRESULT ResultFromObject(REFIID interfaceId, WPARAM wParam, IUnknown* object) {
  // The object is marshalled to the reader's process, which needs OLE on this thread.
  StartOle();
  static const auto function =
      SystemFunction<decltype(::LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
  return function != nullptr ? function(interfaceId, wParam, object) : 0;
}

HRESULT AccessibleFromWindow(HWND window, DWORD objectId, REFIID interfaceId, void** object) {
  StartOle();
  static const auto function = SystemFunction<decltype(::AccessibleObjectFromWindow)>(
      L"oleacc.dll", "AccessibleObjectFromWindow");
  return function != nullptr ? function(window, objectId, interfaceId, object) : E_NOTIMPL;
}

BSTR AllocateString(const OLECHAR* text, UINT length) {
  static const auto function =
      SystemFunction<decltype(::SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
  return function != nullptr ? function(text, length) : nullptr;
}

}  // namespace kelvo::win32::shell
