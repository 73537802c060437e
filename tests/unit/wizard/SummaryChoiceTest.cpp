// Which of the SQL installer's summaries belongs to the step that just ran.
#include "wizard/finish/SummaryChoice.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

constexpr std::uint64_t kStart = 133'000'000'000'000'000;  // a step's start, in 100 ns units
constexpr std::uint64_t kSecond = 10'000'000;

TEST(SummaryChoice, TheNewestOfAVersionFolderWrittenSinceTheStep) {
  const Text x64 =
      u"C:\\Program Files\\Microsoft SQL Server\\160\\Setup Bootstrap\\Log\\Summary.txt";
  const Text x86 =
      u"C:\\Program Files (x86)\\Microsoft SQL Server\\150\\Setup Bootstrap\\Log\\Summary.txt";
  const Text instance =
      u"C:\\Program Files\\Microsoft SQL Server\\MSSQL16.SQLEXPRESS\\Setup "
      u"Bootstrap\\Log\\Summary.txt";
  const struct {
    const char* name;
    std::vector<SummaryOnDisk> found;
    std::optional<Text> chosen;
  } cases[] = {
      {"none", {}, std::nullopt},
      {"written during the step", {{u"160", x64, kStart + 60 * kSecond}}, x64},
      {"stamped within FAT's two seconds before the start",
       {{u"160", x64, kStart - 2 * kSecond}},
       x64},
      {"written before the step", {{u"160", x64, kStart - 2 * kSecond - 1}}, std::nullopt},
      {"the newer of two", {{u"160", x64, kStart + 5}, {u"150", x86, kStart + 6}}, x86},
      {"the newer of two, listed first",
       {{u"150", x86, kStart + 6}, {u"160", x64, kStart + 5}},
       x86},
      {"as new as each other: the later listed",
       {{u"160", x64, kStart + 5}, {u"150", x86, kStart + 5}},
       x86},
      {"an earlier run's beside this step's",
       {{u"160", x64, kStart - 600 * kSecond}, {u"150", x86, kStart}},
       x86},
      {"an instance folder holds no summary of a run",
       {{u"MSSQL16.SQLEXPRESS", instance, kStart + 9}, {u"160", x64, kStart + 1}},
       x64},
      {"only an instance folder's", {{u"MSSQL16.SQLEXPRESS", instance, kStart}}, std::nullopt},
      {"a folder with no name", {{u"", x64, kStart}}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChosenSummary(c.found, kStart), c.chosen);
  }
}

// A clock near its zero takes every summary rather than wrapping around.
TEST(SummaryChoice, AStartWithinTheSlackOfTimesZeroTakesAny) {
  EXPECT_EQ(ChosenSummary({{u"160", u"a", 0}}, kSecond), u"a");
}

}  // namespace
}  // namespace kelvo
