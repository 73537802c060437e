#include "win32/platform/SystemFunction.h"

#include "platform/Text.h"
#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"

namespace kelvo::win32 {

Text SystemFolder() {
  return TextFromBuffer(
             BufferAnswer::LengthOrNeededSize,
             [](wchar_t* buffer, DWORD size) { return ::GetSystemDirectoryW(buffer, size); })
      .value_or(Text());
}

HMODULE SystemLibrary(const wchar_t* fileName) {
  if (const HMODULE loaded = ::GetModuleHandleW(fileName)) return loaded;
  const Text folder = SystemFolder();
  if (folder.empty()) return nullptr;
  return ::LoadLibraryW(Wide(Concat({folder, u"\\", FromWide(fileName)})));
}

void RestrictLibrarySearch() {
  const auto setDefault = SystemFunction<decltype(::SetDefaultDllDirectories)>(
      L"kernel32.dll", "SetDefaultDllDirectories");
  if (setDefault != nullptr) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
  ::SetDllDirectoryW(L"");
}

}  // namespace kelvo::win32
