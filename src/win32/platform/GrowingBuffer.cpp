#include "win32/platform/GrowingBuffer.h"

namespace kelvo::win32 {

std::optional<Text> TextFromBuffer(BufferAnswer answer, wchar_t* onStack, DWORD stackSize,
                                   BufferCall adapter, void* call) {
  Text onHeap;
  wchar_t* buffer = onStack;
  DWORD size = stackSize;
  // A value that grows between two calls (another thread's environment) gets a few more tries.
  for (int attempt = 0; attempt < 8; ++attempt) {
    ::SetLastError(ERROR_SUCCESS);
    const DWORD result = adapter(call, buffer, size);
    if (result == 0) {
      if (::GetLastError() != ERROR_SUCCESS) return std::nullopt;
      return Text();
    }
    std::optional<std::size_t> length;
    DWORD needed = 0;
    switch (answer) {
      case BufferAnswer::LengthOrNeededSize:
        if (result < size) length = result;
        needed = result;
        break;
      case BufferAnswer::SizeWithTerminator:
        if (result <= size) length = result - 1;
        needed = result;
        break;
      case BufferAnswer::CutAtSize:
        if (result < size) length = result;
        needed = size * 2;
        break;
    }
    if (length) {
      if (buffer == onStack) return FromWide(buffer, *length);
      onHeap.resize(*length);
      return onHeap;
    }
    // The heap buffer's last character is the text's own terminator.
    size = needed > size ? needed : size + 1;
    onHeap.assign(size - 1, u'\0');
    buffer = WideBuffer(onHeap);
  }
  return std::nullopt;
}

}  // namespace kelvo::win32
