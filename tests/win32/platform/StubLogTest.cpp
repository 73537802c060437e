// The parser of the stub programs' log.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/StubLog.h"

namespace kelvo::test {
namespace {

// Each record is a run of key=value lines ended by an empty line. Values are percent-escaped
// UTF-8, so "%25" reads back as "%", "%0A" as a newline and "%09" as a tab.
TEST(StubLogTest, ReadsRecordsWithEscapes) {
  const auto records = ParseStubLog(
      "program=C:\\Medium\\Setup\\Setup.exe\ndirectory=C:\\Medium\\Setup\n"
      "commandLine=\"Setup.exe\" 100%25 \"Gr\xC3\xBC\xC3\x9F"
      "e\"\n"
      "arg=Setup.exe\narg=100%25\narg=Gr\xC3\xBC\xC3\x9F"
      "e\narg=\narg=a%0Ab%09\n"
      "start=133000000000000000\nend=133000000015000000\nexitCode=3221225477\n\n"
      "program=C:\\P\\KelvoConfig.exe\nstart=2\nend=3\n\n");
  ASSERT_EQ(records.size(), 2u);
  const StubRecord& first = records[0];
  EXPECT_EQ(first.ProgramName(), u"Setup.exe");
  EXPECT_EQ(first.directory, u"C:\\Medium\\Setup");
  EXPECT_EQ(first.commandLine, u"\"Setup.exe\" 100% \"Grüße\"");
  // Parameters leaves out the first arg, the program's own name. Of the five args it gives the
  // last four, and it keeps the empty one.
  EXPECT_EQ(first.Parameters(), (std::vector<Text>{u"100%", u"Grüße", u"", u"a\nb\t"}));
  EXPECT_EQ(first.end - first.start, 15000000u);
  // 3221225477 is 0xC0000005 written in decimal, so a value that needs the full unsigned 32 bits
  // parses.
  EXPECT_EQ(first.exitCode, 0xC0000005u);
  EXPECT_EQ(records[1].ProgramName(), u"KelvoConfig.exe");
  // A record holding only program, start and end is complete, and with no arg lines its args are
  // empty.
  EXPECT_TRUE(records[1].args.empty());
  EXPECT_TRUE(ParseStubLog("").empty());
}

TEST(StubLogTest, RejectsWhatItDoesNotUnderstand) {
  // Each input breaks one rule: a record must end with an empty line and hold program, start and
  // end. It may use only known keys written with "=", decimal numbers, two hex digits after "%"
  // and whole UTF-8.
  const char* const broken[] = {
      "program=x\nstart=1\nend=2\n",  // record not ended
      "program=x\nstart=1\nend=2",    // line cut
      "\n",                           // empty record
      "start=1\nend=2\n\n",           // no program
      "program=x\nstart=1\n\n",       // no end
      "program=x\nstart=1\nend=2\ncolour=red\n\n",
      "program=x\nstart=1\nend=2\nnoequals\n\n",
      "program=x\nstart=1a\nend=2\n\n",
      "program=x%4\nstart=1\nend=2\n\n",
      "program=x%G0\nstart=1\nend=2\n\n",
      "program=\xC3\nstart=1\nend=2\n\n",
  };
  for (const char* log : broken) {
    EXPECT_THROW(ParseStubLog(log), std::runtime_error) << log;
  }
}

}  // namespace
}  // namespace kelvo::test
