#include "win32/platform/IniSettingsSource.h"

#include <windows.h>

#include <string>

#include "win32/Handles.h"
#include "win32/platform/ProgramFolder.h"

namespace kelvo::win32 {

namespace {

// Returned for a missing file, section or key; no INI value holds these control characters.
constexpr wchar_t kMissing[] = L"\x1\x2KelvoMissing\x2\x1";

}  // namespace

IniSettingsSource IniSettingsSource::BesideProgram() {
  return IniSettingsSource(ProgramFolder() + u"\\KelvoInstall.ini");
}

std::optional<Text> IniSettingsSource::Read(const Text& section, const Text& key) const {
  std::wstring buffer(256, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD length = ::GetPrivateProfileStringW(Wide(section), Wide(key), kMissing,
                                                    buffer.data(), size, Wide(path_));
    // A full buffer (size - 1 characters) may mean the value was cut: read again with more room.
    if (length + 1 < size) {
      buffer.resize(length);
      if (buffer == kMissing) return std::nullopt;
      return FromWide(buffer.c_str(), buffer.size());
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace kelvo::win32
