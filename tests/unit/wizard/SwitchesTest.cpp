#include <gtest/gtest.h>

#include "unit/wizard/CaseName.h"
#include "wizard/run/Switches.h"

namespace kelvo::test {
namespace {

struct SwitchCase {
  const char* name;
  std::vector<Text> arguments;
  Text bad;  // the argument reported; empty: all understood
  RunMode mode = RunMode::Interactive;
  SqlChoice sql = SqlChoice::X64;
  bool programFiles = true;
  bool config = false;
  bool help = false;
};

class SwitchParsing : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchParsing, ReadsWhatAnAdministratorWrites) {
  const SwitchCase& c = GetParam();
  const ParsedSwitches parsed = ParseSwitches(c.arguments);
  EXPECT_EQ(parsed.badArgument, c.bad);
  if (!c.bad.empty()) return;
  EXPECT_EQ(parsed.switches.mode, c.mode);
  EXPECT_EQ(parsed.switches.sql, c.sql);
  EXPECT_EQ(parsed.switches.programFiles, c.programFiles);
  EXPECT_EQ(parsed.switches.startConfiguration, c.config);
  EXPECT_EQ(parsed.switches.help, c.help);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Wizard, SwitchParsing, testing::Values(
  SwitchCase{"None", {}, u""},
  SwitchCase{"Quiet", {u"/quiet"}, u"", RunMode::Quiet},
  SwitchCase{"PassiveAnyCaseWithDash", {u"-PaSsIvE"}, u"", RunMode::Passive},
  SwitchCase{"QuietWinsOverPassive", {u"/quiet", u"/passive"}, u"", RunMode::Quiet},
  SwitchCase{"SqlValuesAnyCase", {u"/SQL=X86"}, u"", RunMode::Interactive, SqlChoice::X86},
  SwitchCase{"SqlNo", {u"/sql=no"}, u"", RunMode::Interactive, SqlChoice::None},
  SwitchCase{"ProgramNoConfigYes", {u"/program=NO", u"/config=yes"}, u"", RunMode::Interactive,
             SqlChoice::X64, false, true},
  SwitchCase{"QuestionMark", {u"/?"}, u"", RunMode::Interactive, SqlChoice::X64, true, false,
             true},
  SwitchCase{"Help", {u"-help"}, u"", RunMode::Interactive, SqlChoice::X64, true, false, true},
  SwitchCase{"UnknownSwitch", {u"/quiet", u"/silent"}, u"/silent"},
  SwitchCase{"NoSlash", {u"quiet"}, u"quiet"},
  SwitchCase{"BareSlash", {u"/"}, u"/"},
  SwitchCase{"EmptyArgument", {u""}, u"\"\""},
  SwitchCase{"SqlBadValue", {u"/sql=x32"}, u"/sql=x32"},
  SwitchCase{"SqlWithoutValue", {u"/sql"}, u"/sql"},
  SwitchCase{"ProgramYesIsNoSwitch", {u"/program=yes"}, u"/program=yes"},
  SwitchCase{"ConfigNo", {u"/config=no"}, u"/config=no"},
  SwitchCase{"QuietWithValue", {u"/quiet=1"}, u"/quiet=1"},
  SwitchCase{"EmptyDataDir", {u"/datadir="}, u"/datadir="},
  SwitchCase{"EmptyLog", {u"/log="}, u"/log="},
  SwitchCase{"LanguageLeavingTheFolder", {u"/lang=..\\x"}, u"/lang=..\\x"},
  SwitchCase{"EmptyResult", {u"/result="}, u"/result="},
  SwitchCase{"ResultWithoutFile", {u"/result"}, u"/result"},
  SwitchCase{"UnknownLogFormat", {u"/logformat=xml"}, u"/logformat=xml"},
  SwitchCase{"LogFormatWithoutValue", {u"/logformat"}, u"/logformat"},
  SwitchCase{"FirstBadOneReported", {u"/x", u"/y"}, u"/x"}),
  CaseName<SwitchCase>);
// clang-format on

TEST(SwitchValues, KeepTheirTextAfterTheFirstEquals) {
  const ParsedSwitches parsed =
      ParseSwitches({u"/datadir=D:\\SQL Daten=1", u"/LOG=C:\\a b.log", u"/lang=eng"});
  EXPECT_EQ(parsed.badArgument, u"");
  EXPECT_EQ(parsed.switches.dataFolder, u"D:\\SQL Daten=1");
  EXPECT_EQ(parsed.switches.logFile, u"C:\\a b.log");
  EXPECT_EQ(parsed.switches.language, u"ENG");
}

TEST(SwitchValues, TheResultFileAndTheLogFormat) {
  const ParsedSwitches parsed =
      ParseSwitches({u"/RESULT=C:\\out dir\\r.json", u"/LogFormat=CMTrace"});
  EXPECT_EQ(parsed.badArgument, u"");
  EXPECT_EQ(parsed.switches.resultFile, u"C:\\out dir\\r.json");
  EXPECT_EQ(parsed.switches.logFormat, LogFormat::CmTrace);
  EXPECT_EQ(ParseSwitches({u"/logformat=plain"}).switches.logFormat, LogFormat::Plain);
  EXPECT_FALSE(ParseSwitches({}).switches.logFormat);
}

TEST(SwitchValues, QuietAfterABadSwitchStillCounts) {
  // The reason then goes to the log only, not into a box nobody may see.
  const ParsedSwitches parsed = ParseSwitches({u"/bogus", u"/quiet"});
  EXPECT_EQ(parsed.badArgument, u"/bogus");
  EXPECT_EQ(parsed.switches.mode, RunMode::Quiet);
}

}  // namespace
}  // namespace kelvo::test
