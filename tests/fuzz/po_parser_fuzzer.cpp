// The language-file reader on arbitrary bytes: it never crashes, an error names a line inside
// the input and comes without entries, a success yields entries, and what it yields is written
// and read back unchanged.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "localizer/PoParser.h"
#include "localizer/PoWriter.h"

using kelvo::fuzz::Require;

namespace {

std::string Written(const std::vector<kelvo::PoEntry>& entries) {
  std::string out;
  for (const auto& entry : entries) {
    if (entry.fuzzy) out += "#, fuzzy\n";
    if (entry.context) out += kelvo::PoField("msgctxt", kelvo::Utf8ToText(*entry.context));
    out += kelvo::PoField("msgid", entry.msgid);
    out += kelvo::PoField("msgstr", entry.msgstr);
    out += '\n';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = kelvo::fuzz::Bytes(data, size);
  const auto result = kelvo::ParsePo(input);
  const auto lines = 1 + std::count(input.begin(), input.end(), '\n');
  if (result.error) {
    Require(result.error->line >= 1 && result.error->line <= lines);
    Require(!result.error->what.empty() && result.entries.empty());
    return 0;
  }
  Require(!result.entries.empty());
  for (const auto& entry : result.entries) Require(entry.line >= 1 && entry.line <= lines);

  const auto again = kelvo::ParsePo(Written(result.entries));
  Require(!again.error && again.entries.size() == result.entries.size());
  for (std::size_t i = 0; i < again.entries.size(); ++i) {
    const auto& a = result.entries[i];
    const auto& b = again.entries[i];
    Require(a.context == b.context && a.msgid == b.msgid && a.msgstr == b.msgstr &&
            a.fuzzy == b.fuzzy);
  }
  return 0;
}
