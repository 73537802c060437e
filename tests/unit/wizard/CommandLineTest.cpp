#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/wizard/CommandLineParsing.h"
#include "wizard/run/CommandLine.h"

namespace kelvo::test {
namespace {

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
    EXPECT_EQ(SqlServerCommandLine(path, u"QelBurow", RunMode::Interactive),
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
    const auto args = ParseArguments(SqlServerCommandLine(c.path, c.password, RunMode::Quiet));
    ASSERT_EQ(args.size(), 15u);
    EXPECT_EQ(args[4], u"/SAPWD=" + c.password);
    EXPECT_EQ(args[11], u"/INSTANCEDIR=" + c.path);
    EXPECT_EQ(args[12], u"/SECURITYMODE=SQL");
    EXPECT_EQ(args[6], u"/SQLSVCACCOUNT=NT AUTHORITY\\SYSTEM");
  }
}

// The installer refuses /UIMODE beside /Q or /QS; each mode has exactly one of the three.
TEST(SqlServerCommandLine, TheModeDecidesWhatTheInstallerShows) {
  for (const auto& [mode, shown] :
       {std::pair{RunMode::Interactive, u"/UIMODE=AutoAdvance"},
        std::pair{RunMode::Passive, u"/QS"}, std::pair{RunMode::Quiet, u"/Q"}}) {
    const auto args = ParseArguments(SqlServerCommandLine(u"D:\\Daten", u"pw", mode));
    std::vector<Text> display;
    for (const Text& arg : args) {
      if (arg == u"/Q" || arg == u"/QS" || arg.starts_with(u"/UIMODE")) display.push_back(arg);
    }
    EXPECT_EQ(display, std::vector<Text>{shown});
    EXPECT_EQ(args[1], u"/IACCEPTSQLSERVERLICENSETERMS=True") << "needed by /Q and /QS";
  }
}

TEST(ConfigurationCommandLine, DefaultsAndOutsideValues) {
  EXPECT_EQ(ConfigurationCommandLine(u"Admin", u"vonka"), u"/U=Admin /P=vonka");
  EXPECT_EQ(ParseArguments(ConfigurationCommandLine(u"Jo Doe", u"a\"b /U=x")),
            (std::vector<Text>{u"/U=Jo Doe", u"/P=a\"b /U=x"}));
}

}  // namespace
}  // namespace kelvo::test
