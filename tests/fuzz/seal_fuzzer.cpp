// The seal reader on arbitrary bytes: every entry is a lower-case SHA-256 and a path inside the
// medium, no path twice, each error names a line of the input, and the entries written as a seal
// read back as the same entries without errors.
#include <algorithm>
#include <set>

#include "FuzzSupport.h"
#include "wizard/medium/Seal.h"

using kelvo::fuzz::Require;

namespace {

bool LowerHex(const kelvo::Text& digest) {
  return digest.size() == 64 && std::all_of(digest.begin(), digest.end(), [](char16_t c) {
           return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
         });
}

bool InsideMedium(const kelvo::Text& path) {
  if (path.empty() || path.find_first_of(u":/\r\n") != kelvo::Text::npos) return false;
  for (const kelvo::Text& part : kelvo::SplitText(path, u'\\')) {
    if (part.empty() || part == u"..") return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = kelvo::fuzz::Bytes(data, size);
  const auto seal = kelvo::ParseSeal(bytes);
  const auto lines = static_cast<std::size_t>(1 + std::count(bytes.begin(), bytes.end(), '\n') +
                                              std::count(bytes.begin(), bytes.end(), '\r'));
  for (const auto& error : seal.errors) {
    Require(error.starts_with(u"line "));
    const auto number = kelvo::DecimalNumber(error.substr(5, error.find(u':') - 5));
    Require(number && *number >= 1 && *number <= lines);
  }
  std::set<kelvo::Text> paths;
  for (const auto& entry : seal.entries) {
    Require(LowerHex(entry.digest) && InsideMedium(entry.path));
    Require(paths.insert(kelvo::AsciiUpper(entry.path)).second);
  }
  const auto again = kelvo::ParseSeal(kelvo::SealText(seal.entries));
  Require(again.errors.empty() && again.entries == seal.entries);
  return 0;
}
