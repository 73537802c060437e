// Finding the SQL installer's summary of the step that just ran, below either Program Files
// folder of the prefix, and reading no more of it than its start and its end.
#include <gtest/gtest.h>

#include <string>

#include "support/SqlSetupLogs.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/Win32SetupSummaries.h"
#include "wizard/finish/SummaryChoice.h"
#include "wizard/finish/SummaryReason.h"

namespace kelvo::test {
namespace {

const std::string kSummary = "Overall summary:\r\n  Exit message: it failed\r\n";

// The summary the wizard takes for a step: the files listed here, chosen by the core's rule.
std::optional<SetupSummaryFile> StepSummary(const win32::Win32SetupSummaries& summaries,
                                            std::uint64_t stepStarted) {
  const auto chosen = ChosenSummary(summaries.List(), stepStarted);
  return chosen ? summaries.Read(*chosen) : std::nullopt;
}

TEST(SetupSummaries, TheNewestWrittenSinceTheStepBelowEitherProgramFilesFolder) {
  const Text x64 = SqlSetupLogs::SummaryPath(true, u"160");
  const Text x86 = SqlSetupLogs::SummaryPath(false, u"150");
  ASSERT_NE(x64, x86) << "a 64-bit prefix has two Program Files folders";
  // The step started five minutes ago; a summary's age counts back from now.
  constexpr std::uint64_t kFiveMinutes = 300ULL * 10'000'000;
  const struct {
    const char* name;
    int x64Age;  // seconds; -1: none there
    int x86Age;
    Text found;  // empty: none
  } cases[] = {
      {"none at all", -1, -1, u""},
      {"the 64-bit one", 0, -1, x64},
      {"the 32-bit one", -1, 0, x86},
      {"the newer of two: 32-bit", 60, 0, x86},
      {"the newer of two: 64-bit", 0, 120, x64},
      {"one of an earlier run is not this step's", 600, -1, u""},
      {"an earlier run's beside this step's", 600, 30, x86},
  };
  const win32::Win32SetupSummaries summaries;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SqlSetupLogs logs;
    const std::uint64_t stepStarted = summaries.Now() - kFiveMinutes;
    if (c.x64Age >= 0) logs.Plant(x64, kSummary, c.x64Age);
    if (c.x86Age >= 0) logs.Plant(x86, "Overall summary:\r\n", c.x86Age);

    const auto found = StepSummary(summaries, stepStarted);

    ASSERT_EQ(found.has_value(), !c.found.empty());
    if (!found) continue;
    EXPECT_EQ(TextToUtf8(found->path), TextToUtf8(c.found));
    EXPECT_EQ(found->head, c.found == x64 ? kSummary : "Overall summary:\r\n");
    EXPECT_EQ(found->tail, "");
  }
}

// Other folders of the installer hold no summary of a run.
TEST(SetupSummaries, OnlyTheVersionFoldersCount) {
  const SqlSetupLogs logs;
  const win32::Win32SetupSummaries summaries;
  const std::uint64_t stepStarted = summaries.Now();
  const Text versionFolder = SqlSetupLogs::SummaryPath(true, u"160");
  const Text other = versionFolder.substr(0, versionFolder.find(u"\\160\\")) +
                     u"\\MSSQL16.SQLEXPRESS\\Setup Bootstrap\\Log\\Summary.txt";
  logs.Plant(other, kSummary);
  EXPECT_FALSE(StepSummary(summaries, stepStarted).has_value());
}

// A summary larger than its first MiB and last 64 KiB together costs only those; its reason at
// its end is found. One line more than the two parts (about 1.1 MB) leaves a middle unread.
TEST(SetupSummaries, AHugeSummaryIsReadAtItsStartAndEnd) {
  const SqlSetupLogs logs;
  const win32::Win32SetupSummaries summaries;
  const std::uint64_t stepStarted = summaries.Now();
  const std::string filler = "(01) 2026-03-07 09:06:01 Slp: Sco: Attempting to read a value\r\n";
  std::string huge;
  const std::size_t size = kSummaryHeadBytes + kSummaryTailBytes;
  huge.reserve(size + 2 * filler.size());
  while (huge.size() <= size) huge += filler;
  huge += "  Error description: at the end\r\n";
  const Text path = SqlSetupLogs::SummaryPath(true, u"160");
  logs.Plant(path, huge);

  const auto found = StepSummary(summaries, stepStarted);

  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->head.size(), kSummaryHeadBytes);
  EXPECT_EQ(found->head, huge.substr(0, found->head.size()));
  EXPECT_EQ(found->tail, huge.substr(huge.size() - found->tail.size()));
  EXPECT_LE(found->tail.size(), kSummaryTailBytes);
  EXPECT_LT(found->head.size() + found->tail.size(), huge.size()) << "the middle was read";
  EXPECT_EQ(SummaryReason(found->head, found->tail), u"at the end");
}

// The installer may still write it; a file it keeps to itself only loses the reason.
TEST(SetupSummaries, OpenForWritingIsReadLockedIsNone) {
  const SqlSetupLogs logs;
  const win32::Win32SetupSummaries summaries;
  const std::uint64_t stepStarted = summaries.Now();
  const Text path = SqlSetupLogs::SummaryPath(true, u"160");
  logs.Plant(path, kSummary);
  for (const DWORD share : {DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}, DWORD{0}}) {
    SCOPED_TRACE(share);
    const win32::UniqueKernelHandle writer(::CreateFileW(win32::Wide(path), GENERIC_WRITE, share,
                                                         nullptr, OPEN_EXISTING,
                                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(writer);
    const auto found = StepSummary(summaries, stepStarted);
    EXPECT_EQ(found.has_value(), share != 0);
  }
}

}  // namespace
}  // namespace kelvo::test
