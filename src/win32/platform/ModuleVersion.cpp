#include "win32/platform/ModuleVersion.h"

#include <cstring>

namespace kelvo::win32 {

std::optional<VS_FIXEDFILEINFO> FixedFileInfo(const void* record, std::size_t size) {
  // The record starts with its length, its value's length and its type (three WORDs), then its
  // key with the closing null; the fixed part follows on the next 32-bit boundary.
  static constexpr wchar_t kKey[] = L"VS_VERSION_INFO";
  constexpr std::size_t kKeyOffset = 3 * sizeof(WORD);
  constexpr std::size_t kValueOffset = (kKeyOffset + sizeof kKey + 3) & ~std::size_t{3};
  constexpr std::size_t kNeeded = kValueOffset + sizeof(VS_FIXEDFILEINFO);
  if (record == nullptr || size < kNeeded) return std::nullopt;
  const auto* bytes = static_cast<const unsigned char*>(record);
  WORD length = 0;
  WORD valueLength = 0;
  std::memcpy(&length, bytes, sizeof length);
  std::memcpy(&valueLength, bytes + sizeof length, sizeof valueLength);
  if (length < kNeeded || valueLength != sizeof(VS_FIXEDFILEINFO) ||
      std::memcmp(bytes + kKeyOffset, kKey, sizeof kKey) != 0) {
    return std::nullopt;
  }
  VS_FIXEDFILEINFO fixed{};
  std::memcpy(&fixed, bytes + kValueOffset, sizeof fixed);
  if (fixed.dwSignature != VS_FFI_SIGNATURE) return std::nullopt;
  return fixed;
}

Text ModuleFileVersion(HMODULE module) {
  const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
  if (found == nullptr) return {};
  const auto fixed =
      FixedFileInfo(::LockResource(::LoadResource(module, found)), ::SizeofResource(module, found));
  if (!fixed) return {};
  return Concat({DecimalText(HIWORD(fixed->dwFileVersionMS)), u".",
                 DecimalText(LOWORD(fixed->dwFileVersionMS)), u".",
                 DecimalText(HIWORD(fixed->dwFileVersionLS)), u".",
                 DecimalText(LOWORD(fixed->dwFileVersionLS))});
}

}  // namespace kelvo::win32
