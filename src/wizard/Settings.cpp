#include "wizard/Settings.h"

#include <set>
#include <utility>

namespace kelvo {

namespace {

struct Key {
  TextView section;
  TextView name;
  Text Settings::*value;
};

constexpr Key kKeys[] = {
    {u"SqlServer", u"SaPassword", &Settings::saPassword},
    {u"Configuration", u"User", &Settings::configUser},
    {u"Configuration", u"Password", &Settings::configPassword},
    {u"Log", u"File", &Settings::logFile},
    {u"Setup", u"QuietArguments", &Settings::setupQuietArguments},
    {u"Setup", u"PassiveArguments", &Settings::setupPassiveArguments},
    {u"Checks", u"MinimumFreeSpaceMB", &Settings::minimumFreeSpaceMB},
    {u"Checks", u"MinimumDataSpaceMB", &Settings::minimumDataSpaceMB},
};

// The profile functions take a value's enclosing quotes away; so do we.
TextView Unquoted(TextView value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

bool SameName(TextView a, TextView b) {
  return AsciiUpper(a) == AsciiUpper(b);
}

bool KnownSection(TextView section) {
  for (const Key& key : kKeys) {
    if (SameName(key.section, section)) return true;
  }
  return false;
}

const Key* FindKey(TextView section, TextView name) {
  for (const Key& key : kKeys) {
    if (SameName(key.section, section) && SameName(key.name, name)) return &key;
  }
  return nullptr;
}

// Control characters other than a tab, and what could not be decoded, are never a value.
bool Readable(TextView line) {
  for (const char16_t c : line) {
    if ((c < 0x20 && c != u'\t') || c == 0x7F || c == 0xFFFD) return false;
  }
  return true;
}

class IniReader {
 public:
  explicit IniReader(Settings& settings) : settings_(settings) {}

  void Line(TextView raw, int number) {
    const TextView line = TrimBlanks(raw);
    if (line.empty() || line.front() == u';' || line.front() == u'#') return;
    if (!Readable(line))
      return Note(number,
                  u"cannot be read (control characters or bytes that "
                  u"are no text); ignored");
    if (line.front() == u'[') return Section(line, number);
    const auto equals = line.find(u'=');
    if (equals == TextView::npos) return Note(number, u"is no \"key=value\" line; ignored");
    const TextView name = TrimBlanks(line.substr(0, equals));
    if (!inSection_) {
      return Note(number, Concat({u"key \"", name, u"\" outside a section; ignored"}));
    }
    if (!KnownSection(section_)) return;  // noted once, at its header
    const Key* key = FindKey(section_, name);
    if (key == nullptr) {
      return Note(number, Concat({u"unknown key \"", name, u"\" in [", section_, u"]; ignored"}));
    }
    if (!taken_.insert(key).second) {
      return Note(number, Concat({u"\"", name, u"\" repeated in [", section_,
                                  u"]; the first value is used"}));
    }
    const TextView value = Unquoted(TrimBlanks(line.substr(equals + 1)));
    if (value.empty()) return;
    settings_.*(key->value) = Text(value);
    settings_.fromFile.push_back(key->value);
  }

  void Note(int number, const Text& what) {
    settings_.notes.push_back(
        Concat({u"KelvoInstall.ini, line ", DecimalText(number), u": ", what}));
  }

 private:
  void Section(TextView line, int number) {
    const auto close = line.find(u']');
    if (close == TextView::npos) {
      inSection_ = false;
      return Note(number, u"section header without \"]\"; its keys are ignored");
    }
    inSection_ = true;
    section_ = Text(TrimBlanks(line.substr(1, close - 1)));
    if (!KnownSection(section_)) {
      Note(number, Concat({u"unknown section [", section_, u"]; its keys are ignored"}));
    }
  }

  Settings& settings_;
  bool inSection_ = false;
  Text section_;
  std::set<const Key*> taken_;
};

// The file's text by its encoding; what cannot be decoded becomes U+FFFD.
Text DecodeSettingsText(std::string_view bytes, const SystemInfo& system) {
  const ByteOrderMark mark = FindByteOrderMark(bytes);
  const std::string_view body = bytes.substr(ByteOrderMarkLength(mark));
  switch (mark) {
    case ByteOrderMark::Utf16LittleEndian:
    case ByteOrderMark::Utf16BigEndian:
      return Utf16BytesToText(body, mark == ByteOrderMark::Utf16BigEndian);
    case ByteOrderMark::Utf8:
      return Utf8ToText(body);
    case ByteOrderMark::None:
      break;
  }
  // Notepad saves UTF-8 without a mark; text that is not valid UTF-8 was saved as ANSI.
  bool utf8 = false;
  Text text = Utf8ToText(body, &utf8);
  return utf8 ? text : system.FromAnsiCodePage(body);
}

}  // namespace

Settings Settings::Load(const FileBytes& file, const SystemInfo& system) {
  Settings settings;
  switch (file.status) {
    case FileReadStatus::Missing:
      return settings;
    case FileReadStatus::TooLarge:
      settings.unreadable =
          Concat({u"the file is larger than ",
                  DecimalText(static_cast<std::int64_t>(kMaxSettingsFileBytes)), u" bytes"});
      return settings;
    case FileReadStatus::Unreadable:
      settings.unreadable = file.error;
      return settings;
    case FileReadStatus::Ok:
      break;
  }
  IniReader reader(settings);
  const Text text = DecodeSettingsText(file.bytes, system);
  std::size_t start = 0;
  for (int number = 1;; ++number) {
    const auto end = text.find(u'\n', start);
    TextView line = TextView(text).substr(start, end == Text::npos ? Text::npos : end - start);
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    reader.Line(line, number);
    if (end == Text::npos) break;
    start = end + 1;
  }
  return settings;
}

bool Settings::FromFile(const Text Settings::*key) const {
  for (const auto taken : fromFile) {
    if (taken == key) return true;
  }
  return false;
}

}  // namespace kelvo
