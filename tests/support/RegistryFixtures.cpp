#include "support/RegistryFixtures.h"

#include <algorithm>
#include <stdexcept>

#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {

using win32::UniqueRegistryKey;
using win32::Wide;

namespace {

UniqueRegistryKey Open(HKEY root, const Text& subkey, REGSAM access) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(root, Wide(subkey), 0, access, &opened) != ERROR_SUCCESS) return {};
  return UniqueRegistryKey(opened);
}

}  // namespace

ScopedRegistryKey::ScopedRegistryKey(HKEY root, const Text& subkey, REGSAM view)
    : root_(root), view_(view) {
  // The deepest existing key decides what the end removes.
  Text path;
  std::size_t start = 0;
  while (start <= subkey.size()) {
    const std::size_t end = std::min(subkey.find(u'\\', start), subkey.size());
    const Text next = subkey.substr(0, end);
    if (!RegistryKeyPresent(root, next, view)) {
      existingParent_ = path;
      madeChild_ = subkey.substr(start, end - start);
      break;
    }
    path = next;
    start = end + 1;
  }
  HKEY created = nullptr;
  if (::RegCreateKeyExW(root, Wide(subkey), 0, nullptr, 0, KEY_QUERY_VALUE | view, nullptr,
                        &created, nullptr) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot create the registry key");
  }
  const UniqueRegistryKey made(created);
}

ScopedRegistryKey::~ScopedRegistryKey() {
  if (madeChild_.empty()) return;
  const UniqueRegistryKey parent = Open(root_, existingParent_, KEY_ALL_ACCESS | view_);
  if (parent) ::RegDeleteTreeW(parent.get(), Wide(madeChild_));
}

ScopedRegistryValue::ScopedRegistryValue(HKEY root, const Text& subkey, const Text& name,
                                         REGSAM view)
    : key_(root, subkey, view), root_(root), subkey_(subkey), name_(name), view_(view) {
  if (auto old = RawRegistryValue(root, subkey, name, view)) {
    old_ = Stored{old->first, std::move(old->second)};
  }
}

ScopedRegistryValue::~ScopedRegistryValue() {
  if (old_) {
    Set(old_->type, old_->bytes);
  } else {
    Remove();
  }
}

void ScopedRegistryValue::Set(DWORD type, std::string_view bytes) {
  const UniqueRegistryKey key = Open(root_, subkey_, KEY_SET_VALUE | view_);
  if (!key ||
      ::RegSetValueExW(key.get(), Wide(name_), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                       static_cast<DWORD>(bytes.size())) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot set the registry value");
  }
}

void ScopedRegistryValue::Remove() {
  const UniqueRegistryKey key = Open(root_, subkey_, KEY_SET_VALUE | view_);
  if (key) ::RegDeleteValueW(key.get(), Wide(name_));
}

std::optional<std::pair<DWORD, std::string>> RawRegistryValue(HKEY root, const Text& subkey,
                                                              const Text& name, REGSAM view) {
  const UniqueRegistryKey key = Open(root, subkey, KEY_QUERY_VALUE | view);
  DWORD type = 0;
  DWORD size = 0;
  if (!key ||
      ::RegQueryValueExW(key.get(), Wide(name), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  if (::RegQueryValueExW(key.get(), Wide(name), nullptr, &type,
                         reinterpret_cast<BYTE*>(bytes.data()), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  bytes.resize(size);
  return std::pair{type, bytes};
}

bool RegistryKeyPresent(HKEY root, const Text& subkey, REGSAM view) {
  return static_cast<bool>(Open(root, subkey, KEY_QUERY_VALUE | view));
}

std::optional<Text> RegistryText(HKEY root, const Text& subkey, const Text& name, REGSAM view) {
  const auto raw = RawRegistryValue(root, subkey, name, view);
  if (!raw || raw->first != REG_SZ) return std::nullopt;
  Text text(reinterpret_cast<const char16_t*>(raw->second.data()), raw->second.size() / 2);
  while (!text.empty() && text.back() == u'\0') text.pop_back();
  return text;
}

}  // namespace kelvo::test
