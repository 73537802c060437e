#pragma once
// The shell, OLE and accessibility functions the wizard needs only for some actions: the folder
// chooser, opening an address, starting the installers, the task bar's progress, a screen reader.
// They are looked up at their first call, so shell32 and ole32 are not loaded at the start (under
// Wine they bring about 2 MiB of further libraries), and OLE is started before the first of them
// that may need it. A missing library or function makes the call fail as the function itself
// reports failure.
#include <windows.h>
// After windows.h, which they need.
#include <oleacc.h>
#include <shellapi.h>
#include <shlobj.h>

namespace kelvo::win32::shell {

HRESULT SpecialFolderLocation(HWND owner, int folder, PIDLIST_ABSOLUTE* list);
// False when the item is no file-system folder or file.
bool PathFromIdList(PCIDLIST_ABSOLUTE list, wchar_t (&path)[MAX_PATH]);
// Frees what the shell handed out (ID lists, strings); null is allowed.
void Free(void* memory);

// One such piece of memory, given back however the scope ends.
template <typename Pointer>
class ShellMemory {
 public:
  ShellMemory() = default;
  ~ShellMemory() { Free(const_cast<void*>(static_cast<const void*>(memory_))); }
  ShellMemory(const ShellMemory&) = delete;
  ShellMemory& operator=(const ShellMemory&) = delete;
  Pointer* put() { return &memory_; }
  Pointer get() const { return memory_; }

 private:
  Pointer memory_ = nullptr;
};

// The shell item of a parsing name (a path); fails for a path that does not exist.
HRESULT CreateItemFromParsingName(const wchar_t* path, REFIID interfaceId, void** item);
// ShellExecuteExW.
bool Execute(SHELLEXECUTEINFOW& info);
// Opens the file or address with its registered program.
void Open(HWND owner, const wchar_t* file, int show);

// CoCreateInstance for an in-process object (the task bar's progress, the folder chooser).
HRESULT CreateInstance(REFCLSID type, REFIID interfaceId, void** object);
// oleacc's LresultFromObject and AccessibleObjectFromWindow: a screen reader's first question
// loads the library.
LRESULT ResultFromObject(REFIID interfaceId, WPARAM wParam, IUnknown* object);
HRESULT AccessibleFromWindow(HWND window, DWORD objectId, REFIID interfaceId, void** object);
// SysAllocStringLen: the strings a screen reader is handed.
BSTR AllocateString(const OLECHAR* text, UINT length);

}  // namespace kelvo::win32::shell
