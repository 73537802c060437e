#pragma once
// Text from the calls that fill a caller's buffer: first into one on the stack, and when the call
// says it needs more, once more into one of that size (WIL's AdaptFixedSizeToAllocatedResult).
#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>

#include "platform/Text.h"
#include "win32/WideText.h"

namespace kelvo::win32 {

// How a call answers a buffer of `size` characters.
enum class BufferAnswer {
  // The length written, without the NUL; when the buffer is too small, the size needed with it
  // (GetFullPathNameW, GetEnvironmentVariableW, GetTempPathW, GetSystemDirectoryW).
  LengthOrNeededSize,
  // The size with the NUL, written or needed (ExpandEnvironmentStringsW).
  SizeWithTerminator,
  // The length written; `size` when it was cut short, with no hint how much more is needed
  // (GetModuleFileNameW).
  CutAtSize,
};

// `call(buffer, size)` returns the call's own answer; 0 is a failure unless the last error is
// ERROR_SUCCESS, which is an empty text. Null for a failure.
template <std::size_t StackSize = MAX_PATH + 1, typename Call>
std::optional<Text> TextFromBuffer(BufferAnswer answer, Call&& call) {
  static_assert(StackSize > 1);
  std::array<wchar_t, StackSize> onStack;
  Text onHeap;
  wchar_t* buffer = onStack.data();
  DWORD size = StackSize;
  // A value that grows between two calls (another thread's environment) gets a few more tries.
  for (int attempt = 0; attempt < 8; ++attempt) {
    ::SetLastError(ERROR_SUCCESS);
    const DWORD result = call(buffer, size);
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
      if (buffer == onStack.data()) return FromWide(buffer, *length);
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
