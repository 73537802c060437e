// Checks a translation against the native language file: every native item is there with the
// current native text, translated, and keeps the tokens the program and the labels rely on.
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "localizer/PoParser.h"

namespace {

using kelvo::Text;
using kelvo::TextView;

// Read parses a .po file and keys its entries by context. Entries without a context are dropped,
// and emplace keeps the first of any duplicate context. On a parse error or an unopenable file it
// prints the path and line, clears ok and returns an empty map.
std::map<std::string, kelvo::PoEntry> Read(const char* path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  auto parsed = kelvo::ParsePo(bytes);
  std::map<std::string, kelvo::PoEntry> entries;
  if (!in.is_open() || parsed.error) {
    std::cerr << path << ":" << (parsed.error ? parsed.error->line : 0) << ": "
              << (parsed.error ? parsed.error->what : "cannot be read") << "\n";
    ok = false;
    return entries;
  }
  for (auto& entry : parsed.entries) {
    if (entry.context) entries.emplace(*entry.context, std::move(entry));
  }
  return entries;
}

// Only the text is upper-cased, so tokens must be written in upper case. Each search resumes one
// past the last match, so "%s x %S" counts 2 for "%S".
std::size_t Count(TextView text, TextView token) {
  const Text upper = kelvo::AsciiUpper(text);
  std::size_t count = 0;
  for (auto at = upper.find(token); at != Text::npos; at = upper.find(token, at + 1)) ++count;
  return count;
}

// Counts whole "\r\n" pairs at the end: "a\r\n\r\n" gives 2, and a lone trailing "\n" gives 0.
std::size_t TrailingLineEnds(TextView text) {
  std::size_t count = 0;
  while (text.ends_with(u"\r\n")) {
    text.remove_suffix(2);
    ++count;
  }
  return count;
}

// Tokens replaced or interpreted by the program, compared without regard to case.
constexpr TextView kTokens[] = {u"%S",  u"[LF]", u"[S]",      u"<BR>",        u"<B>",
                                u"<U>", u"\n",   u"QELBUROW", u"SETUP\\SETUP"};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kelvo_translation_check KelvoInstall.ntv.lng KelvoInstall.<EXT>.lng\n";
    return 2;
  }
  bool ok = true;
  const auto native = Read(argv[1], ok);
  const auto translation = Read(argv[2], ok);
  // Every problem with an entry is reported, not just the first, so one run lists all work left.
  for (const auto& [context, entry] : native) {
    const auto found = translation.find(context);
    const auto complain = [&](const std::string& what) {
      std::cerr << argv[2] << ": " << context << ": " << what << "\n";
      ok = false;
    };
    if (found == translation.end()) {
      complain("missing; run msgmerge -U " + std::string(argv[2]) + " " + argv[1]);
      continue;
    }
    const auto& translated = found->second;
    if (translated.msgid != entry.msgid)
      complain("native text changed; run msgmerge and translate");
    if (translated.msgstr.empty() || translated.fuzzy) complain("not translated");
    // An empty msgstr has already drawn "not translated", so its tokens are not compared.
    for (const auto token : kTokens) {
      if (!translated.msgstr.empty() &&
          Count(entry.msgid, token) != Count(translated.msgstr, token)) {
        complain("keeps not every " + kelvo::TextToUtf8(token));
      }
    }
    if (TrailingLineEnds(entry.msgid) != TrailingLineEnds(translated.msgstr)) {
      complain("ends in another number of line ends");
    }
  }
  // This second pass flags translated contexts that the native file no longer has.
  for (const auto& [context, entry] : translation) {
    if (!native.contains(context)) {
      std::cerr << argv[2] << ": " << context << ": no longer in the native texts\n";
      ok = false;
    }
  }
  // Returns 0 only if both files were read and nothing was reported, and 1 otherwise.
  return ok ? 0 : 1;
}
