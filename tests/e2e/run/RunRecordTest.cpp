// What a quiet run leaves for deployment tools on the real system: the record in the machine's
// hive that detection rules read, the result file, and the log in CMTrace's format.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>

#include "e2e/run/RunFixture.h"
#include "support/JsonReader.h"
#include "support/RegistryFixtures.h"
#include "support/SavedRun.h"

namespace kelvo::test {
namespace {

const Text kRecordKey = u"SOFTWARE\\Kelvo\\KelvoInstall";

// The record's values are gone before the run and put back as they were after it, and the key
// too when the test made it.
class RecordRestored {
 public:
  RecordRestored() {
    for (const Text name : {u"State", u"ExitCode", u"Finished", u"Log", u"Version"}) {
      values_.push_back(std::make_unique<ScopedRegistryValue>(HKEY_LOCAL_MACHINE, kRecordKey, name,
                                                              KEY_WOW64_64KEY));
      values_.back()->Remove();
    }
  }

 private:
  ScopedRegistryKey key_{HKEY_LOCAL_MACHINE, kRecordKey, KEY_WOW64_64KEY};
  std::vector<std::unique_ptr<ScopedRegistryValue>> values_;
};

std::optional<Text> RecordText(const Text& name) {
  return RegistryText(HKEY_LOCAL_MACHINE, kRecordKey, name, KEY_WOW64_64KEY);
}

std::optional<DWORD> RecordCode() {
  const auto raw = RawRegistryValue(HKEY_LOCAL_MACHINE, kRecordKey, u"ExitCode", KEY_WOW64_64KEY);
  if (!raw || raw->first != REG_DWORD || raw->second.size() != sizeof(DWORD)) return std::nullopt;
  DWORD code = 0;
  std::memcpy(&code, raw->second.data(), sizeof code);
  return code;
}

TEST(RunRecord, TellsCompletePausedAndFailedRunsApartWithTheResultFileAgreeing) {
  const struct {
    const char* name;
    Environment environment;
    DWORD exitCode;
    std::string state;
    bool restartNeeded;
    std::size_t steps;
  } cases[] = {
      {"complete", {}, 0, "complete", false, 2},
      {"paused", {{u"KELVO_STUB_SETUP_EXIT", u"3010"}}, 3010, "paused", true, 1},
      {"failed", {{u"KELVO_STUB_SQLEXPR_X64_DEU_EXIT", u"1603"}}, 1603, "failed", false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordRestored record;
    const SavedRunRestored savedRun;
    Medium medium;
    AddInstallers(medium);
    const OutFolder out(medium);
    SwitchedRun run(medium,
                    u"/quiet \"/datadir=%M%\\Daten\" /log=%M%\\run.log \"/result=%M%-out\\r.json\"",
                    c.environment);
    EXPECT_EQ(run.WaitForEnd(), c.exitCode);
    EXPECT_EQ(RecordText(u"State"), Utf8ToText(c.state));
    EXPECT_EQ(RecordCode(), c.exitCode);
    EXPECT_EQ(RecordText(u"Log"), medium / u"run.log");
    const auto finished = RecordText(u"Finished");
    ASSERT_TRUE(finished);
    EXPECT_TRUE(
        std::regex_match(TextToUtf8(*finished), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)")));
    EXPECT_TRUE(RecordText(u"Version").value_or(u"").size() > 0);

    const JsonValue json = JsonReader::Parse(ReadBytes(out / u"r.json"));
    EXPECT_EQ(json["exitCode"].Number(), c.exitCode);
    EXPECT_EQ(json["state"].String(), c.state);
    EXPECT_EQ(json["restartNeeded"].Bool(), c.restartNeeded);
    EXPECT_EQ(json["log"].String(), TextToUtf8(medium / u"run.log"));
    ASSERT_EQ(json["steps"].Items().size(), c.steps);
    EXPECT_EQ(json["steps"].Items().back()["exitCode"].Number(), c.exitCode);
  }
}

TEST(RunRecord, ABadSwitchLeavesTheRecordAloneAndStillWritesTheResultFile) {
  const RecordRestored record;
  Medium medium;
  AddInstallers(medium);
  const OutFolder out(medium);
  SwitchedRun run(medium, u"/quiet /bogus \"/result=%M%-out\\r.json\"");
  EXPECT_EQ(run.WaitForEnd(), 87u);
  EXPECT_FALSE(RecordText(u"State"));
  const JsonValue json = JsonReader::Parse(ReadBytes(out / u"r.json"));
  EXPECT_EQ(json["exitCode"].Number(), 87);
  EXPECT_EQ(json["state"].String(), "failed");
  EXPECT_TRUE(json["steps"].Items().empty());
}

// As a plan, the result file never lands on the medium.
TEST(RunRecord, AResultFileOnTheMediumIsRefusedAndLogged) {
  Medium medium;
  AddInstallers(medium);
  SwitchedRun run(medium, u"/quiet /sql=no /log=%M%\\run.log \"/result=%M%\\r.json\"");
  EXPECT_EQ(run.WaitForEnd(), 0u);
  EXPECT_FALSE(Exists(medium / u"r.json"));
  EXPECT_NE(ReadBytes(medium / u"run.log")
                .find("Result file: " + TextToUtf8(medium / u"r.json") +
                      " lies on the installation medium; nothing written"),
            std::string::npos);
}

TEST(RunRecord, TheLogInCmTracesFormatHasOneLinePerEntry) {
  Medium medium;
  AddInstallers(medium);
  SwitchedRun run(medium, u"/quiet /sql=no /logformat=cmtrace /log=%M%\\run.log");
  EXPECT_EQ(run.WaitForEnd(), 0u);
  std::string log = ReadBytes(medium / u"run.log");
  ASSERT_TRUE(log.starts_with("\xEF\xBB\xBF"));
  log.erase(0, 3);
  const std::regex line(
      R"(<!\[LOG\[([\s\S]*?)\]LOG\]!><time="\d\d:\d\d:\d\d\.\d\d\d[+-]\d{3,}" )"
      R"(date="\d\d-\d\d-\d{4}" component="KelvoInstall" context="" type="[123]" )"
      R"(thread="\d+" file="">\r\n)");
  std::size_t entries = 0;
  bool start = false;
  std::smatch entry;
  auto from = log.cbegin();
  while (from != log.cend() &&
         std::regex_search(from, log.cend(), entry, line, std::regex_constants::match_continuous)) {
    start = start || entry[1].str().starts_with("Start: ");
    from = entry[0].second;
    ++entries;
  }
  EXPECT_TRUE(from == log.cend()) << "not an entry: " << std::string(from, log.cend());
  EXPECT_GT(entries, 5u);
  EXPECT_TRUE(start);
}

}  // namespace
}  // namespace kelvo::test
