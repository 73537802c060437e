#include "wizard/run/Settings.h"

#include <optional>
#include <set>
#include <utility>

namespace kelvo {

namespace {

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
  for (const SettingsKey& key : kSettingsKeys) {
    if (SameName(key.section, section)) return true;
  }
  return false;
}

const SettingsKey* FindKey(TextView section, TextView name) {
  for (const SettingsKey& key : kSettingsKeys) {
    if (SameName(key.section, section) && SameName(key.name, name)) return &key;
  }
  return nullptr;
}

// Control characters other than a tab (a NUL byte too), and what could not be decoded, are never
// a value.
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
    // It may have been a password's line: nothing runs on a guess of what it said.
    if (!Readable(line)) {
      return Refuse(number,
                    u"cannot be read (control characters, a NUL byte or bytes that are "
                    u"no text)");
    }
    if (line.front() == u'[') return Section(line, number);
    const auto equals = line.find(u'=');
    if (equals == TextView::npos) return Note(number, u"is no \"key=value\" line; ignored");
    const TextView name = TrimBlanks(line.substr(0, equals));
    if (!inSection_) {
      return Note(number, Concat({u"key \"", name, u"\" outside a section; ignored"}));
    }
    if (!KnownSection(section_)) return;  // noted once, at its header
    const SettingsKey* key = FindKey(section_, name);
    if (key == nullptr) {
      return Note(number, Concat({u"unknown key \"", name, u"\" in [", section_, u"]; ignored"}));
    }
    // Which of two values was meant, nobody can tell.
    if (!taken_.insert(key).second) {
      return Refuse(number, Concat({u"\"", name, u"\" given twice in [", section_, u"]"}));
    }
    const TextView value = Unquoted(TrimBlanks(line.substr(equals + 1)));
    if (value.empty() && key->secret) {
      return Refuse(number, Concat({u"\"", name, u"\" in [", section_, u"] is empty"}));
    }
    if (value.empty()) return;
    settings_.*(key->value) = Text(value);
    settings_.fromFile.push_back(key->value);
  }

  void Note(int number, const Text& what) {
    settings_.notes.push_back(
        Concat({u"KelvoInstall.ini, line ", DecimalText(number), u": ", what}));
  }

  // The first line that makes the whole file unusable; never with a value in it.
  void Refuse(int number, const Text& why) {
    if (settings_.unreadable.empty())
      settings_.unreadable = Concat({u"line ", DecimalText(number), u": ", why});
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
  std::set<const SettingsKey*> taken_;
};

// The byte order of UTF-16 text without a mark: the high bytes of its ASCII characters, most of
// a settings file, are NUL and fall on one side of each pair. None otherwise: a stray NUL byte
// in a UTF-8 or ANSI text stays, and its line cannot be read.
std::optional<ByteOrderMark> Utf16OrderByNulBytes(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::size_t even = 0;
  std::size_t odd = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0') ++(i % 2 == 0 ? even : odd);
  }
  const std::size_t pairs = bytes.size() / 2;
  if (2 * odd >= pairs && even * 4 < odd) return ByteOrderMark::Utf16LittleEndian;
  if (2 * even >= pairs && odd * 4 < even) return ByteOrderMark::Utf16BigEndian;
  return std::nullopt;
}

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
  // UTF-16 without its mark shows by the zero high bytes of its ASCII characters.
  if (const auto order = Utf16OrderByNulBytes(body)) {
    return Utf16BytesToText(body, *order == ByteOrderMark::Utf16BigEndian);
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
