#include "win32/platform/ProgramFolder.h"

#include <windows.h>

#include "win32/platform/GrowingBuffer.h"

namespace kelvo::win32 {

Text ProgramFile() {
  // The path may be longer than MAX_PATH.
  return TextFromBuffer(BufferAnswer::CutAtSize,
                        [](wchar_t* buffer, DWORD size) {
                          return ::GetModuleFileNameW(nullptr, buffer, size);
                        })
      .value_or(Text());
}

Text ProgramFolder() {
  const Text file = ProgramFile();
  const auto slash = file.find_last_of(u"\\/");
  return slash == Text::npos ? Text() : file.substr(0, slash);
}

}  // namespace kelvo::win32
