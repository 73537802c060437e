#include "support/DisplaySettings.h"

namespace kelvo::test {

namespace {

constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kThemeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";

void SetDpi(DWORD dpi) {
  ::RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", REG_DWORD, &dpi, sizeof(dpi));
}

void SetThemeActive(const std::wstring& value) {
  ::RegSetKeyValueW(HKEY_CURRENT_USER, kThemeKey, L"ThemeActive", REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

SystemDpi::SystemDpi(DWORD dpi) {
  DWORD value = 0;
  DWORD size = sizeof(value);
  if (::RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", RRF_RT_REG_DWORD, nullptr,
                     &value, &size) == ERROR_SUCCESS) {
    earlier_ = value;
  }
  SetDpi(dpi);
}

SystemDpi::~SystemDpi() {
  if (earlier_) {
    SetDpi(*earlier_);
  } else {
    ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels");
  }
}

VisualStyle::VisualStyle(bool active) {
  wchar_t value[16] = {};
  DWORD size = sizeof(value);
  if (::RegGetValueW(HKEY_CURRENT_USER, kThemeKey, L"ThemeActive", RRF_RT_REG_SZ, nullptr, value,
                     &size) == ERROR_SUCCESS) {
    earlier_ = value;
  }
  SetThemeActive(active ? L"1" : L"0");
}

VisualStyle::~VisualStyle() {
  if (earlier_) {
    SetThemeActive(*earlier_);
  } else {
    ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kThemeKey, L"ThemeActive");
  }
}

}  // namespace kelvo::test
