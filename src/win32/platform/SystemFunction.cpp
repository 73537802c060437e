#include "win32/platform/SystemFunction.h"

#include "platform/Text.h"
#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"

namespace kelvo::win32 {

HMODULE SystemLibrary(const wchar_t* fileName) {
  if (const HMODULE loaded = ::GetModuleHandleW(fileName)) return loaded;
  const auto folder = TextFromBuffer(
      BufferAnswer::LengthOrNeededSize,
      [](wchar_t* buffer, DWORD size) { return ::GetSystemDirectoryW(buffer, size); });
  if (!folder || folder->empty()) return nullptr;
  return ::LoadLibraryW(Wide(Concat({*folder, u"\\", FromWide(fileName)})));
}

}  // namespace kelvo::win32
