// The CMTrace log line: one per entry, whatever its text holds, in the form the log viewers
// read.
#include <gtest/gtest.h>

#include <regex>

#include "unit/wizard/FakeFileSystem.h"
#include "unit/wizard/FakeRunLog.h"
#include "wizard/run/CmTraceFormat.h"
#include "wizard/run/RunLog.h"

namespace kelvo::test {
namespace {

// The line as the viewers parse it; the message may span lines.
const std::regex kLine(
    R"re(<!\[LOG\[([\s\S]*?)\]LOG\]!><time="(\d\d):(\d\d):(\d\d)\.(\d\d\d)([+-]\d{3,})" )re"
    R"re(date="(\d\d)-(\d\d)-(\d{4})" component="KelvoInstall" context="" type="([123])" )re"
    R"re(thread="(\d+)" file="">\r\n)re");

TEST(CmTraceFormat, EachEntryIsOneLineTheViewersRead) {
  // Single digits are padded: 9:5:2 and 7 ms become "09:05:02.007"; a bias of -60 becomes "-060".
  const LocalTime time{.year = 2026,
                       .month = 3,
                       .day = 7,
                       .hour = 9,
                       .minute = 5,
                       .second = 2,
                       .millisecond = 7,
                       .biasMinutes = -60};
  const struct {
    const char* name;
    Text entry;
    LogSeverity severity;
    std::string message;  // as the line holds it
  } cases[] = {
      {"plain", u"Run ended", LogSeverity::Info, "Run ended"},
      {"brackets and quotes", u"Check: free-space: [C:\\] \"6144\" <MB>", LogSeverity::Warning,
       "Check: free-space: [C:\\] \"6144\" <MB>"},
      {"several lines stay one entry", u"Start: A\nWorking directory: B\r\nParameters: /Q",
       LogSeverity::Info, "Start: A\r\nWorking directory: B\r\nParameters: /Q"},
      {"the format's own end marker", u"x ]LOG]!> y", LogSeverity::Error, "x ]LOG]!&gt; y"},
      {"non-ASCII", u"Übung \u20AC", LogSeverity::Error, "Übung €"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 4242 is the thread id the line must carry.
    const std::string line = TextToUtf8(CmTraceLine(c.entry, time, c.severity, 4242));
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, kLine)) << line;
    // "\n" becomes "\r\n" inside the message, and the end marker's ">" is written as "&gt;" so
    // that the entry still parses as one.
    EXPECT_EQ(match[1], c.message);
    EXPECT_EQ(match[2].str() + ":" + match[3].str() + ":" + match[4].str() + "." + match[5].str(),
              "09:05:02.007");
    EXPECT_EQ(match[6], "-060");
    EXPECT_EQ(match[7].str() + "-" + match[8].str() + "-" + match[9].str(), "03-07-2026");
    // The type field is the severity's number; the regex allows only 1 to 3.
    EXPECT_EQ(match[10], std::to_string(static_cast<int>(c.severity)));
    EXPECT_EQ(match[11], "4242");
  }
}

TEST(CmTraceFormat, TheBiasCarriesItsSign) {
  // The sign is always written and the minutes padded to three digits: 0 gives "+000".
  for (const auto& [bias, text] : std::vector<std::pair<int, std::string>>{
           {0, "+000"}, {480, "+480"}, {-330, "-330"}, {-60, "-060"}}) {
    // Fields not named are zero, so the time reads "00:00:00.000".
    const LocalTime time{.year = 2026, .month = 1, .day = 1, .biasMinutes = bias};
    const std::string line = TextToUtf8(CmTraceLine(u"x", time, LogSeverity::Info, 1));
    EXPECT_NE(line.find("00:00:00.000" + text + "\""), std::string::npos) << line;
  }
}

TEST(CmTraceFormat, TheSwitchWinsOverTheSettingWhichWinsOverPlain) {
  const struct {
    const char* name;
    std::optional<LogFormat> given;
    Text setting;
    LogFormat chosen;
    bool noted;
  } cases[] = {
      {"nothing", std::nullopt, u"", LogFormat::Plain, false},
      {"the setting", std::nullopt, u"CMTrace", LogFormat::CmTrace, false},
      {"the switch", LogFormat::Plain, u"cmtrace", LogFormat::Plain, false},
      {"an unknown setting", std::nullopt, u"xml", LogFormat::Plain, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Text note;
    // A given switch decides even against a setting; the setting is matched without regard to
    // case; an unknown one falls back to plain and fills the note.
    EXPECT_EQ(ChosenLogFormat(c.given, c.setting, note), c.chosen);
    EXPECT_EQ(!note.empty(), c.noted);
  }
}

TEST(CmTraceFormat, TheRunLogWritesItsEntriesInIt) {
  MemoryLogFile file;
  FixedClock clock;
  FakeFileSystem files;
  RunLog log(file, clock);
  // 17 is the thread id every line must carry.
  log.SetFormat(LogFormat::CmTrace, 17);
  ASSERT_TRUE(log.Open({u"C:\\Logs\\k.log", u"C:\\Temp", u"D:\\Medium"}, files));
  log.Write(u"Missing: D:\\Medium\\Setup\\Setup.exe", LogSeverity::Error);
  log.Write(u"Start: a\nParameters: b");
  // The log begins with the three-byte UTF-8 byte order mark.
  const std::string bytes = file.bytes.substr(3);  // after the byte order mark
  std::smatch match;
  // Search finds the first entry wherever it starts; the rest must then be exactly one more entry.
  ASSERT_TRUE(std::regex_search(bytes, match, kLine));
  EXPECT_EQ(match[1], "Missing: D:\\Medium\\Setup\\Setup.exe");
  // Error is written as type 3; Write without a severity gives type 1.
  EXPECT_EQ(match[10], "3");
  EXPECT_EQ(match[11], "17");
  const std::string rest = match.suffix();
  ASSERT_TRUE(std::regex_match(rest, match, kLine)) << rest;
  EXPECT_EQ(match[1], "Start: a\r\nParameters: b");
  EXPECT_EQ(match[10], "1");
}

}  // namespace
}  // namespace kelvo::test
