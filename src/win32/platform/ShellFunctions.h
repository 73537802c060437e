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
// Frees what the shell handed out (ID lists); null is allowed.
void Free(void* memory);

// The folder chooser; null when cancelled.
PIDLIST_ABSOLUTE BrowseForFolder(BROWSEINFOW& info);
// ShellExecuteExW.
bool Execute(SHELLEXECUTEINFOW& info);
// Opens the file or address with its registered program.
void Open(HWND owner, const wchar_t* file, int show);

// CoCreateInstance for an in-process object (the task bar's progress).
HRESULT CreateInstance(REFCLSID type, REFIID interfaceId, void** object);
// oleacc's LresultFromObject and AccessibleObjectFromWindow: a screen reader's first question
// loads the library.
LRESULT ResultFromObject(REFIID interfaceId, WPARAM wParam, IUnknown* object);
HRESULT AccessibleFromWindow(HWND window, DWORD objectId, REFIID interfaceId, void** object);
// SysAllocStringLen: the strings a screen reader is handed.
BSTR AllocateString(const OLECHAR* text, UINT length);

}  // namespace kelvo::win32::shell
