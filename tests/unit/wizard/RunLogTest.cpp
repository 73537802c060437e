/*
 * Tests the run log and the duration texts that the wizard writes and shows. A RunLog writes
 * through a MemoryLogFile and a FixedClock, so each test can read back the exact bytes written.
 * Open must come first: it picks the path, from the asked place or else the temporary folder, and
 * a refused place is then noted as the first entry. Write adds one time-stamped UTF-8 entry, and
 * WriteLogHeader writes through the same log. The last tests check DurationText and ElapsedText,
 * which format seconds for the wait panel.
 */
#include <gtest/gtest.h>

#include <set>

#include "unit/wizard/CaseName.h"
#include "unit/wizard/FakeFileSystem.h"
#include "unit/wizard/FakeRunLog.h"
#include "wizard/run/ElapsedTime.h"
#include "wizard/run/RunLog.h"

namespace kelvo::test {
namespace {

// The UTF-8 byte order mark that opens every log file; sizeof counts the terminating NUL, so
// sizeof kBom - 1 is the 3 bytes to skip before the entries.
constexpr char kBom[] = "\xEF\xBB\xBF";

struct PlaceCase {
  const char* name;
  Text asked;
  std::set<Text> refused;
  std::set<Text> existing;
  // Expected place, which is either the asked one or a generated name in the temporary folder.
  Text path;               // where the log is written
  // Compared from offset 21 of the entries, which skips the 19-character stamp such as 2026-03-07
  // 09:05:02 and the two blanks after it.
  std::string firstEntry;  // after the time stamp; empty: none
};

class LogPlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(LogPlacement, AskedPlaceElseTheTemporaryFolderWithANote) {
  const PlaceCase& c = GetParam();
  MemoryLogFile file;
  // Paths the fake file refuses to create, so Open falls back to the temporary folder.
  file.refused = c.refused;
  file.existing = c.existing;
  FixedClock clock;
  FakeFileSystem files;
  // Existing files of the medium; the asked path is checked against them so the log never
  // overwrites one of them.
  files.files = {u"D:\\Medium\\Setup\\Setup.exe", u"D:\\Medium2\\Setup.exe"};
  RunLog log(file, clock);
  // The medium as another letter case names it: Windows ignores case in paths.
  ASSERT_TRUE(log.Open({c.asked, u"C:\\Temp", u"d:\\MEDIUM"}, files));
  EXPECT_EQ(log.Path(), c.path);
  EXPECT_EQ(file.path, c.path);
  const std::string entries = file.bytes.substr(sizeof kBom - 1);
  // A clean open writes nothing after the mark, so an empty entries string means no fallback note.
  EXPECT_EQ(entries.empty() ? "" : entries.substr(21), c.firstEntry);
}

// The default name carries the FixedClock time as yyyyMMdd_HHmmss; when that file exists, _2 is
// appended, as in TwoRunsInOneSecond.
const Text kDefault = u"C:\\Temp\\KelvoInstall_20260307_090502.log";

// clang-format off
INSTANTIATE_TEST_SUITE_P(RunLog, LogPlacement, testing::Values(
  PlaceCase{"Asked", u"C:\\Logs\\k.log", {}, {}, u"C:\\Logs\\k.log", ""},
  PlaceCase{"AskedFileIsReplaced", u"C:\\Logs\\k.log", {}, {u"C:\\Logs\\k.log"},
            u"C:\\Logs\\k.log", ""},
  PlaceCase{"NothingAsked", u"", {}, {}, kDefault, ""},
  PlaceCase{"AskedUnwritable", u"Z:\\none\\k.log", {u"Z:\\none\\k.log"}, {}, kDefault,
            "Log: Z:\\none\\k.log cannot be written (error 5: Access is denied.); this log is "
            "written here instead\r\n"},
  PlaceCase{"AFileOfTheMedium", u"D:\\Medium\\Setup\\Setup.exe", {}, {}, kDefault,
            "Log: D:\\Medium\\Setup\\Setup.exe is a file of the installation medium; not "
            "overwritten; this log is written here instead\r\n"},
  PlaceCase{"ANewFileOnTheMedium", u"D:\\Medium\\run.log", {}, {}, u"D:\\Medium\\run.log", ""},
  PlaceCase{"AFileBesideTheMediumIsNotOnIt", u"D:\\Medium2\\Setup.exe", {}, {},
            u"D:\\Medium2\\Setup.exe", ""},
  PlaceCase{"TwoRunsInOneSecond", u"", {}, {kDefault}, 
            u"C:\\Temp\\KelvoInstall_20260307_090502_2.log", ""}),
  CaseName<PlaceCase>);
// clang-format on

struct OpenLog : testing::Test {
  MemoryLogFile file;
  FixedClock clock;
  RunLog log{file, clock};
  FakeFileSystem files;
  // Every OpenLog test starts from an opened log with a relative path, so Path() returns it
  // unchanged.
  void SetUp() override { ASSERT_TRUE(log.Open({u"x.log", u"C:\\Temp", u"D:\\M"}, files)); }
};

TEST_F(OpenLog, TimeStampedUtf8LinesWithContinuations) {
  // The CRLF inside the message splits it into two lines; the second is written with a leading tab
  // instead of a second stamp.
  log.Write(u"Message [Fehler]: Zeile eins\r\nZeile zwei – ä");
  EXPECT_EQ(file.bytes, std::string(kBom) +
                            "2026-03-07 09:05:02  Message [Fehler]: Zeile eins\r\n"
                            "\tZeile zwei \xE2\x80\x93 \xC3\xA4\r\n");
  EXPECT_EQ(log.Path(), u"x.log");
}

// Quotes each argument, escapes an inner double quote with a backslash, and shows an empty
// argument as "", so blanks and empty values stay visible.
TEST(LogHeader, EachArgumentAsReceivedBetweenQuotes) {
  MemoryLogFile file;
  FixedClock clock;
  FakeFileSystem files;
  RunLog log(file, clock);
  ASSERT_TRUE(log.Open({u"x.log", u"C:\\Temp", u"D:\\M"}, files));
  WriteLogHeader(log,
                 {u"1.2", u"Windows", u"D:\\M", u"C:\\", {u"/datadir=C:\\A B", u"a\"b", u""}, {}});
  EXPECT_NE(file.bytes.find("Arguments: \"/datadir=C:\\A B\" \"a\\\"b\" \"\"\r\n"),
            std::string::npos)
      << file.bytes;
}

TEST(RunLogUnwritable, DropsEveryEntryAndHasNoPath) {
  MemoryLogFile file;
  // No file can be created anywhere, which makes Open return false.
  file.creatable = false;
  FixedClock clock;
  RunLog log(file, clock);
  FakeFileSystem files;
  EXPECT_FALSE(log.Open({u"Z:\\nowhere\\x.log", u"C:\\Temp", u"D:\\M"}, files));
  // After a failed Open, Write drops the entry, writes no bytes and reports no error.
  log.Write(u"entry");
  EXPECT_EQ(file.bytes, "");
  EXPECT_EQ(log.Path(), u"");
}

// Below 3600 seconds the text is m:ss; from 3600 it is h:mm:ss. For example, 36061 = 10·3600 + 60
// + 1 gives 10:01:01.
TEST(ElapsedTime, MinutesAndSecondsThenHours) {
  EXPECT_EQ(DurationText(0), u"0:00");
  EXPECT_EQ(DurationText(59), u"0:59");
  EXPECT_EQ(DurationText(61), u"1:01");
  EXPECT_EQ(DurationText(3599), u"59:59");
  EXPECT_EQ(DurationText(3600), u"1:00:00");
  EXPECT_EQ(DurationText(36061), u"10:01:01");
}

TEST(ElapsedTime, TheStepsTimeThenTheRunsTotal) {
  // The first marker gets the step's seconds and the second gets the run's total, so 3601 shows as
  // 1:00:01. The second marker is written [S] here and is still filled.
  EXPECT_EQ(ElapsedText(u"Zeit: [s] (insgesamt [S])", 59, 3601), u"Zeit: 0:59 (insgesamt 1:00:01)");
}

}  // namespace
}  // namespace kelvo::test
