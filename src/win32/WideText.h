#pragma once
// The core's texts and the API's wide strings are the same UTF-16 code units: they pass between
// the two unchanged, through these functions only.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace kelvo::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t) && alignof(wchar_t) == alignof(char16_t),
              "the API's wide characters are UTF-16 code units");

// The text as the API's NUL-terminated wide string, valid while the text lives unchanged.
inline const wchar_t* Wide(const Text& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}
// The same, or null for an empty text: the API's "not given".
inline const wchar_t* WideOrNull(const Text& text) {
  return text.empty() ? nullptr : Wide(text);
}
// The code units without a terminator, for the calls that take a length.
inline std::wstring_view WideView(TextView text) {
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}
// The text's own storage for the API to write into.
inline wchar_t* WideBuffer(Text& text) {
  return reinterpret_cast<wchar_t*>(text.data());
}

// The way back; null gives the empty text.
inline Text FromWide(std::wstring_view text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}
inline Text FromWide(const wchar_t* text) {
  return text == nullptr ? Text() : FromWide(std::wstring_view(text));
}
inline Text FromWide(const wchar_t* text, std::size_t length) {
  return FromWide(std::wstring_view(text, length));
}

// The whole window text of any window of this process.
Text WindowText(HWND window);

}  // namespace kelvo::win32
