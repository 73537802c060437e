// The settings reader on arbitrary bytes (Latin-1 standing in for the ANSI code page): a value it
// takes is readable text, a refusal names a line; the same text reads alike in
// every encoding the file may be saved in; and the values it took, written as a file again, read
// back unchanged.
#include <algorithm>

#include "FuzzSupport.h"
#include "wizard/run/Settings.h"

using kelvo::Settings;
using kelvo::Text;
using kelvo::fuzz::Require;

namespace {

class Latin1System : public kelvo::SystemInfo {
 public:
  bool Is64BitWindows() const override { return true; }
  bool SqlServerInstanceRegistered(const Text&) const override { return false; }
  Text ExpandEnvironmentVariables(const Text& text) const override { return text; }
  Text FromAnsiCodePage(std::string_view bytes) const override {
    Text out;
    for (const char c : bytes) out.push_back(static_cast<unsigned char>(c));
    return out;
  }
};

Settings Load(std::string bytes) {
  return Settings::Load({kelvo::FileReadStatus::Ok, std::move(bytes), {}}, Latin1System());
}

bool Same(const Settings& a, const Settings& b) {
  return std::all_of(std::begin(kelvo::kSettingsKeys), std::end(kelvo::kSettingsKeys),
                     [&](const auto& key) { return a.*key.value == b.*key.value; }) &&
         a.fromFile == b.fromFile && a.notes == b.notes && a.unreadable == b.unreadable;
}

bool Readable(const Text& value) {
  return !value.empty() && std::none_of(value.begin(), value.end(), [](char16_t c) {
    return (c < 0x20 && c != u'\t') || c == 0x7F || c == 0xFFFD;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = kelvo::fuzz::Bytes(data, size);
  const Settings settings = Load(std::string(bytes));
  Require(settings.unreadable.empty() || settings.unreadable.starts_with(u"line "));
  for (const auto& key : kelvo::kSettingsKeys) {
    const Text& value = settings.*key.value;
    if (!settings.FromFile(key.value)) continue;
    Require(Readable(value));
  }

  // The text the file holds, saved with each mark and, when ASCII, as UTF-16 without one.
  const Text text = kelvo::Utf8ToText(bytes);
  const Settings utf8 = Load("\xEF\xBB\xBF" + kelvo::TextToUtf8(text));
  Require(Same(utf8, Load("\xFF\xFE" + kelvo::fuzz::Utf16Bytes(text, false))));
  Require(Same(utf8, Load("\xFE\xFF" + kelvo::fuzz::Utf16Bytes(text, true))));
  const bool ascii = std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
  if (ascii && !text.empty() && text.find(u'\0') == Text::npos) {
    Require(Same(utf8, Load(kelvo::fuzz::Utf16Bytes(text, false))));
    Require(Same(utf8, Load(kelvo::fuzz::Utf16Bytes(text, true))));
  }

  if (!settings.unreadable.empty()) return 0;
  Text written;
  for (const auto& key : kelvo::kSettingsKeys) {
    if (!settings.FromFile(key.value)) continue;
    written += kelvo::Concat(
        {u"[", key.section, u"]\r\n", key.name, u"=\"", settings.*key.value, u"\"\r\n"});
  }
  const Settings again = Load("\xFF\xFE" + kelvo::fuzz::Utf16Bytes(written, false));
  Require(again.unreadable.empty() && again.notes.empty());
  for (const auto& key : kelvo::kSettingsKeys) Require(again.*key.value == settings.*key.value);
  return 0;
}
