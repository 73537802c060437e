#pragma once
// Functions looked up at run time: those that older systems lack, and those of libraries that
// are loaded only when first needed. Libraries come from the system folder only (setup programs
// run from download folders, where a planted DLL of the same name may lie).
#include <windows.h>

#include "platform/Text.h"

namespace kelvo::win32 {

// The system folder (System32, or SysWOW64 as this 32-bit program sees it); empty when unknown.
Text SystemFolder();

// The system library of this file name: the one already loaded, else the one in the system
// folder, loaded for the rest of the run (its functions are kept by their callers). Null when
// it cannot be had.
HMODULE SystemLibrary(const wchar_t* fileName);

// The function `name` of that library, typed as `Function` (e.g. decltype(::OleInitialize)),
// or null.
template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
  const HMODULE module = SystemLibrary(library);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

// Before anything else: every library the process loads from now on comes from the system
// folder only, never from the program's or the current folder.
void RestrictLibrarySearch();

}  // namespace kelvo::win32
