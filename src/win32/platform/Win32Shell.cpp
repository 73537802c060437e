#include "win32/platform/Win32Shell.h"

#include "win32/WideText.h"
#include "win32/platform/ShellFunctions.h"
#include "win32/platform/SystemFunction.h"

namespace kelvo::win32 {

Text Win32Shell::ProgramFilesFolder() {
  shell::ShellMemory<LPITEMIDLIST> list;
  if (shell::SpecialFolderLocation(owner_, CSIDL_PROGRAM_FILES, list.put()) != S_OK) return {};
  wchar_t path[MAX_PATH] = {};
  if (!shell::PathFromIdList(list.get(), path)) return {};
  return FromWide(path);
}

Text Win32Shell::SystemFolder() {
  return win32::SystemFolder();
}

void Win32Shell::OpenAddress(const Text& address) {
  shell::Open(owner_, Wide(address), SW_SHOW);
}

void Win32Shell::Beep(unsigned type) {
  ::MessageBeep(type);
}

}  // namespace kelvo::win32
