#include "win32/platform/ProgramFolder.h"

#include <windows.h>

#include <string>

#include "win32/WideText.h"

namespace kelvo::win32 {

Text ProgramFile() {
  // The path may be longer than MAX_PATH: grow until it fits.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) return {};
    if (length < size) return FromWide(buffer.c_str(), length);
    buffer.resize(buffer.size() * 2);
  }
}

Text ProgramFolder() {
  const Text file = ProgramFile();
  const auto slash = file.find_last_of(u"\\/");
  return slash == Text::npos ? Text() : file.substr(0, slash);
}

}  // namespace kelvo::win32
