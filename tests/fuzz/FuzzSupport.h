#pragma once
// What the fuzz targets share: a check that stops the run, and text as the bytes a file holds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace kelvo::fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The text in a buffer of exactly its length, so that a read past its end is caught.
inline std::vector<char16_t> ExactCopy(TextView text) {
  return {text.begin(), text.end()};
}

// The text as UTF-16 bytes, without a mark.
inline std::string Utf16Bytes(TextView text, bool bigEndian) {
  std::string bytes;
  for (const char16_t c : text) {
    const char high = static_cast<char>(c >> 8);
    const char low = static_cast<char>(c & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

}  // namespace kelvo::fuzz
