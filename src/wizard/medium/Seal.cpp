#include "wizard/medium/Seal.h"

#include <map>
#include <vector>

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

// "." names the folder it is in: "./Setup/./x" and "Setup/x" are one file, and only the latter
// form is written back and matched against the run's folders.
Text WithoutCurrentFolderParts(TextView path) {
  std::vector<Text> kept;
  for (Text& part : SplitText(path, u'\\')) {
    if (part != u".") kept.push_back(std::move(part));
  }
  return Joined(kept, u"\\");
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
  std::map<Text, std::size_t> seen;  // upper-case path: its entry
  const Text text = Utf8ToText(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
  std::size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    // Lines end in CR LF, LF or CR alone, as whichever editor saved the file left them.
    const auto end = text.find_first_of(u"\r\n", start);
    TextView line = TextView(text).substr(start, end == Text::npos ? Text::npos : end - start);
    start = end == Text::npos                                                       ? text.size()
            : text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? end + 2
                                                                                    : end + 1;
    // A file name of Windows never ends in a blank: what trails is the editor's.
    while (!line.empty() && (line.back() == u' ' || line.back() == u'\t')) line.remove_suffix(1);
    if (line.empty()) continue;
    const bool digestFirst = line.size() > kDigestLength + 2 && line[kDigestLength] == u' ' &&
                             (line[kDigestLength + 1] == u' ' || line[kDigestLength + 1] == u'*');
    bool hex = digestFirst;
    for (std::size_t i = 0; hex && i < kDigestLength; ++i) hex = IsHexDigit(line[i]);
    const Text path =
        hex ? WithoutCurrentFolderParts(WithSeparator(line.substr(kDigestLength + 2), u'/', u'\\'))
            : Text();
    const Text lineName = Concat({u"line ", DecimalText(number), u": "});
    if (!hex || !SafeRelative(path)) {
      seal.errors.push_back(lineName + u"no \"<SHA-256>  <file>\" line");
      continue;
    }
    SealEntry entry{Lower(line.substr(0, kDigestLength)), std::move(path)};
    // The same file twice is checked once; with two digests, one of them is wrong.
    const auto [same, added] = seen.try_emplace(AsciiUpper(entry.path), seal.entries.size());
    if (added) {
      seal.entries.push_back(std::move(entry));
    } else if (seal.entries[same->second].digest != entry.digest) {
      seal.errors.push_back(lineName + entry.path + u" is listed before with another SHA-256");
    }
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
