#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "wizard/CommandLine.h"

#ifdef _WIN32
#include <windows.h>
// windows.h first
#include <shellapi.h>
#endif

namespace kelvo::test {
namespace {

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

TEST(ArgumentParsingReference, SplitsLikeTheSystem) {
  EXPECT_EQ(ParseArguments(u"a  b\tc"), (std::vector<Text>{u"a", u"b", u"c"}));
  EXPECT_EQ(ParseArguments(u"\"a b\" c"), (std::vector<Text>{u"a b", u"c"}));
  EXPECT_EQ(ParseArguments(u"a\\\\\\\"b"), (std::vector<Text>{u"a\\\"b"}));
  EXPECT_EQ(ParseArguments(u"a\\\\\"b c\""), (std::vector<Text>{u"a\\b c"}));
  EXPECT_EQ(ParseArguments(u"C:\\Data Base\\"), (std::vector<Text>{u"C:\\Data", u"Base\\"}));
  EXPECT_EQ(ParseArguments(u"x=\"\""), (std::vector<Text>{u"x="}));
}

struct QuoteCase {
  Text value;
  Text quoted;
};

class ArgumentQuoting : public testing::TestWithParam<QuoteCase> {};

TEST_P(ArgumentQuoting, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(QuoteArgument(GetParam().value), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Wizard, ArgumentQuoting,
    testing::Values(QuoteCase{u"C:\\SQLDaten", u"C:\\SQLDaten"},
                    QuoteCase{u"C:\\SQLDaten\\", u"C:\\SQLDaten\\"},
                    QuoteCase{u"\\\\srv\\share\\Größe", u"\\\\srv\\share\\Größe"},
                    QuoteCase{u"", u"\"\""}, QuoteCase{u"C:\\Data Base", u"\"C:\\Data Base\""},
                    QuoteCase{u"C:\\Data Base\\", u"\"C:\\Data Base\\\\\""},
                    QuoteCase{u"a\tb", u"\"a\tb\""}, QuoteCase{u"pa\"ss", u"\"pa\\\"ss\""},
                    QuoteCase{u"a\\\"b", u"\"a\\\\\\\"b\""}));

class ArgumentRoundTrip : public testing::TestWithParam<Text> {};

// Whatever the operator types arrives in the child's argv as one argument, unchanged.
TEST_P(ArgumentRoundTrip, ChildSeesTheValueExactly) {
  const Text& value = GetParam();
  EXPECT_EQ(ParseArguments(u"/INSTANCEDIR=" + QuoteArgument(value) + u" /NEXT"),
            (std::vector<Text>{u"/INSTANCEDIR=" + value, u"/NEXT"}));
  EXPECT_EQ(ParseArguments(QuoteArgument(value)), std::vector<Text>{value});
}

INSTANTIATE_TEST_SUITE_P(Wizard, ArgumentRoundTrip,
                         testing::Values(u"", u" ", u"C:\\Data Base\\", u"C:\\Data Base\\\\",
                                         u"\\\\srv\\a b\\", u"a\"b", u"\"", u"\"\"\"", u"\\\"",
                                         u"a\\\\\"b c", u"x /SECURITYMODE=Windows", u"C:\\Ä Ö\\ü ß",
                                         u"tab\there", u"end\\", u"q\" /ACTION=UNINSTALL \"",
                                         u"\\\\?\\C:\\x y"));

// The fixed switches, character for character, with each service account quoted as one argument.
constexpr TextView kFixedSwitches =
    u"/ACTION=INSTALL /IACCEPTSQLSERVERLICENSETERMS=True /UIMODE=AutoAdvance "
    u"/INSTANCENAME=SQLEXPRESS /SAPWD=QelBurow /TCPENABLED=1 "
    u"/SQLSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" "
    u"/AGTSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" "
    u"/ASSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" "
    u"/ISSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" "
    u"/RSSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" /INSTANCEDIR=";
constexpr TextView kClosingSwitches =
    u" /SECURITYMODE=SQL /ADDCURRENTUSERASSQLADMIN=True /FEATURES=SQL,SQLEngine,Tools,SSMS";

TEST(SqlServerCommandLine, PlainPathGivesTheUnchangedLine) {
  ASSERT_EQ(kFixedSwitches.size(), 321u);
  for (const Text path : {u"C:\\SQLDaten", u"D:\\Daten\\", u"Daten", u"C:\\Größe"}) {
    EXPECT_EQ(SqlServerCommandLine(path, u"QelBurow"),
              Text(kFixedSwitches) + path + Text(kClosingSwitches));
  }
}

TEST(SqlServerCommandLine, OutsideValuesArriveAsOneArgumentEach) {
  struct Case {
    Text path;
    Text password;
  };
  for (const auto& c : {Case{u"C:\\Data Base\\", u"QelBurow"}, Case{u"", u"QelBurow"},
                        Case{u"x /SECURITYMODE=Windows", u"p w\"d\\"}, Case{u"C:\\Ä\\", u""}}) {
    const auto args = ParseArguments(SqlServerCommandLine(c.path, c.password));
    ASSERT_EQ(args.size(), 15u);
    EXPECT_EQ(args[4], u"/SAPWD=" + c.password);
    EXPECT_EQ(args[11], u"/INSTANCEDIR=" + c.path);
    EXPECT_EQ(args[12], u"/SECURITYMODE=SQL");
    EXPECT_EQ(args[6], u"/SQLSVCACCOUNT=NT AUTHORITY\\SYSTEM");
  }
}

TEST(ConfigurationCommandLine, DefaultsAndOutsideValues) {
  EXPECT_EQ(ConfigurationCommandLine(u"Admin", u"vonka"), u"/U=Admin /P=vonka");
  EXPECT_EQ(ParseArguments(ConfigurationCommandLine(u"Jo Doe", u"a\"b /U=x")),
            (std::vector<Text>{u"/U=Jo Doe", u"/P=a\"b /U=x"}));
}

}  // namespace
}  // namespace kelvo::test
