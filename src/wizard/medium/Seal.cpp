#include "wizard/medium/Seal.h"

namespace kelvo {

namespace {

constexpr std::size_t kDigestLength = 64;

bool IsHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

Text Lower(TextView text) {
  Text lower(text);
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return lower;
}

Text WithSeparator(TextView path, char16_t from, char16_t to) {
  Text out(path);
  for (char16_t& c : out) {
    if (c == from) c = to;
  }
  return out;
}

// Names outside the medium (absolute, "..") have no place in a seal: refused, not followed.
bool SafeRelative(TextView path) {
  if (path.empty() || path.front() == u'\\' || path.find(u':') != TextView::npos) return false;
  std::size_t start = 0;
  for (;;) {
    const auto end = path.find(u'\\', start);
    const TextView part = path.substr(start, end == TextView::npos ? TextView::npos : end - start);
    if (part.empty() || part == u"..") return false;
    if (end == TextView::npos) return true;
    start = end + 1;
  }
}

}  // namespace

std::string SealText(const std::vector<SealEntry>& entries) {
  std::string text;
  for (const SealEntry& entry : entries) {
    text += TextToUtf8(entry.digest + u"  " + WithSeparator(entry.path, u'\\', u'/'));
    text += "\r\n";
  }
  return text;
}

ParsedSeal ParseSeal(std::string_view bytes) {
  ParsedSeal seal;
  const Text text = Utf8ToText(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
  std::size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    const auto end = text.find(u'\n', start);
    TextView line = TextView(text).substr(start, end == Text::npos ? Text::npos : end - start);
    start = end == Text::npos ? text.size() : end + 1;
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    const bool digestFirst = line.size() > kDigestLength + 2 && line[kDigestLength] == u' ' &&
                             (line[kDigestLength + 1] == u' ' || line[kDigestLength + 1] == u'*');
    bool hex = digestFirst;
    for (std::size_t i = 0; hex && i < kDigestLength; ++i) hex = IsHexDigit(line[i]);
    Text path = hex ? WithSeparator(line.substr(kDigestLength + 2), u'/', u'\\') : Text();
    if (path.starts_with(u".\\")) path.erase(0, 2);
    if (!hex || !SafeRelative(path)) {
      seal.errors.push_back(
          Concat({u"line ", DecimalText(number), u": no \"<SHA-256>  <file>\" line"}));
      continue;
    }
    seal.entries.push_back({Lower(line.substr(0, kDigestLength)), std::move(path)});
  }
  return seal;
}

bool SealedTopLevelFile(TextView name) {
  const Text upper = AsciiUpper(name);
  return upper == u"KELVOINSTALL.EXE" || upper == u"KELVOINSTALL.INI" ||
         (upper.starts_with(u"KELVOINSTALL.") && upper.ends_with(u".LNG"));
}

std::vector<SealEntry> EntriesForFolders(const std::vector<SealEntry>& entries,
                                         const std::vector<Text>& stepFolders) {
  std::vector<SealEntry> needed;
  for (const SealEntry& entry : entries) {
    const auto cut = entry.path.find(u'\\');
    bool wanted = cut == Text::npos && SealedTopLevelFile(entry.path);
    for (const Text& folder : stepFolders) {
      if (cut != Text::npos &&
          AsciiUpper(TextView(entry.path).substr(0, cut)) == AsciiUpper(folder))
        wanted = true;
    }
    if (wanted) needed.push_back(entry);
  }
  return needed;
}

}  // namespace kelvo
