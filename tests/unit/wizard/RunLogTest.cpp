#include <gtest/gtest.h>

#include "unit/wizard/FakeRunLog.h"
#include "wizard/ElapsedTime.h"
#include "wizard/RunLog.h"

namespace kelvo::test {
namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

TEST(RunLogPath, SwitchThenSettingsThenTheTemporaryFolder) {
  const LocalTime now{2026, 1, 2, 3, 4, 5};
  EXPECT_EQ(ChooseLogPath(u"a.log", u"b.log", u"C:\\Temp", now), u"a.log");
  EXPECT_EQ(ChooseLogPath(u"", u"b.log", u"C:\\Temp", now), u"b.log");
  EXPECT_EQ(ChooseLogPath(u"", u"", u"C:\\Temp", now),
            u"C:\\Temp\\KelvoInstall_20260102_030405.log");
  EXPECT_EQ(ChooseLogPath(u"", u"", u"C:\\Temp\\", now),
            u"C:\\Temp\\KelvoInstall_20260102_030405.log");
}

struct OpenLog : testing::Test {
  MemoryLogFile file;
  FixedClock clock;
  RunLog log{file, clock};
  void SetUp() override { ASSERT_TRUE(log.Open(u"x.log")); }
};

TEST_F(OpenLog, TimeStampedUtf8LinesWithContinuations) {
  log.Write(u"Message [Fehler]: Zeile eins\r\nZeile zwei – ä");
  EXPECT_EQ(file.bytes, std::string(kBom) +
                            "2026-03-07 09:05:02  Message [Fehler]: Zeile eins\r\n"
                            "\tZeile zwei \xE2\x80\x93 \xC3\xA4\r\n");
  EXPECT_EQ(log.Path(), u"x.log");
}

TEST_F(OpenLog, SecretsNeverReachTheFileWhereverTheyStand) {
  log.AddSecret(u"ab");
  log.AddSecret(u"xabx");  // holds the other one: masked whole
  log.AddSecret(u"");      // an empty secret masks nothing
  log.Write(u"/SAPWD=xabx /P=ab abab");
  EXPECT_EQ(file.bytes.substr(sizeof kBom - 1 + 21),
            "/SAPWD=******** /P=******** ****************\r\n");
}

TEST(RunLogUnwritable, DropsEveryEntryAndHasNoPath) {
  MemoryLogFile file;
  file.creatable = false;
  FixedClock clock;
  RunLog log(file, clock);
  EXPECT_FALSE(log.Open(u"Z:\\nowhere\\x.log"));
  log.Write(u"entry");
  EXPECT_EQ(file.bytes, "");
  EXPECT_EQ(log.Path(), u"");
}

TEST(ElapsedTime, MinutesAndSecondsThenHours) {
  EXPECT_EQ(ElapsedText(u"Zeit: [s]", 0), u"Zeit: 0:00");
  EXPECT_EQ(ElapsedText(u"Zeit: [S]", 59), u"Zeit: 0:59");
  EXPECT_EQ(ElapsedText(u"[s]", 61), u"1:01");
  EXPECT_EQ(ElapsedText(u"[s]", 3599), u"59:59");
  EXPECT_EQ(ElapsedText(u"[s]", 3600), u"1:00:00");
  EXPECT_EQ(ElapsedText(u"[s]", 36061), u"10:01:01");
}

}  // namespace
}  // namespace kelvo::test
