#pragma once
// Text from the calls that fill a caller's buffer: first into one on the stack, and when the call
// says it needs more, once more into one of that size (WIL's AdaptFixedSizeToAllocatedResult).
#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>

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

// One body for every call: only the stack buffer and the call's adapter are per caller.
using BufferCall = DWORD (*)(void* call, wchar_t* buffer, DWORD size);
std::optional<Text> TextFromBuffer(BufferAnswer answer, wchar_t* onStack, DWORD stackSize,
                                   BufferCall adapter, void* call);

// `call(buffer, size)` returns the call's own answer; 0 is a failure unless the last error is
// ERROR_SUCCESS, which is an empty text. Null for a failure.
template <std::size_t StackSize = MAX_PATH + 1, typename Call>
std::optional<Text> TextFromBuffer(BufferAnswer answer, Call&& call) {
  static_assert(StackSize > 1);
  std::array<wchar_t, StackSize> onStack;
  using Callable = std::remove_reference_t<Call>;
  return TextFromBuffer(
      answer, onStack.data(), static_cast<DWORD>(StackSize),
      [](void* callable, wchar_t* buffer, DWORD size) -> DWORD {
        return (*static_cast<Callable*>(callable))(buffer, size);
      },
      const_cast<void*>(static_cast<const void*>(&call)));
}

}  // namespace kelvo::win32
