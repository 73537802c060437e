#include "unit/wizard/CommandLineParsing.h"

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>
// windows.h first
#include <shellapi.h>
#endif

namespace kelvo::test {

#ifdef _WIN32
// On Windows the system itself splits the line, so every case below is checked against the
// real rules; the model further down stands in for it on other systems.
std::vector<Text> ParseArguments(TextView line) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  std::wstring full = L"program ";
  for (const char16_t c : line) full.push_back(static_cast<wchar_t>(c));
  int count = 0;
  wchar_t** argv = ::CommandLineToArgvW(full.c_str(), &count);
  if (argv == nullptr) throw std::runtime_error("CommandLineToArgvW failed");
  std::vector<Text> args;
  for (int i = 1; i < count; ++i) {
    args.emplace_back(argv[i], argv[i] + std::char_traits<wchar_t>::length(argv[i]));
  }
  ::LocalFree(argv);
  return args;
}
#else
// How CommandLineToArgvW (as Windows and Wine implement it) splits the parameters part of a
// command line: blanks and tabs outside quotes separate; 2n backslashes before a quote give n
// and the quote toggles quoting, 2n+1 give n and a literal quote; a third quote in a row is a
// literal quote; other backslashes are literal.
std::vector<Text> ParseArguments(TextView line) {
  std::vector<Text> args;
  Text current;
  bool inArgument = false;
  int quotes = 0;
  std::size_t backslashes = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char16_t c = line[i];
    if ((c == u' ' || c == u'\t') && quotes == 0) {
      current.append(backslashes, u'\\');
      backslashes = 0;
      if (inArgument) args.push_back(current);
      current.clear();
      inArgument = false;
      continue;
    }
    inArgument = true;
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    if (c != u'"') {
      current.append(backslashes, u'\\');
      backslashes = 0;
      current.push_back(c);
      continue;
    }
    current.append(backslashes / 2, u'\\');
    const bool escaped = backslashes % 2 == 1;
    backslashes = 0;
    if (escaped) {
      current.push_back(u'"');
      continue;
    }
    ++quotes;
    while (i + 1 < line.size() && line[i + 1] == u'"') {
      ++i;
      if (++quotes == 3) {
        current.push_back(u'"');
        quotes = 0;
      }
    }
    if (quotes == 2) quotes = 0;
  }
  current.append(backslashes, u'\\');
  if (inArgument) args.push_back(current);
  return args;
}
#endif

}  // namespace kelvo::test
