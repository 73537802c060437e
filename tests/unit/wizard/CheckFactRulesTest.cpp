// The rules that turn what the system holds into the checks' facts: which registry records mean
// a pending restart, which files are a database's own.
#include <gtest/gtest.h>

#include <map>

#include "wizard/checks/DatabaseFile.h"
#include "wizard/checks/RestartRecords.h"

namespace kelvo {
namespace {

// Prefix shared by both rename records; it ends in a backslash so that appending a value name
// gives the record's full name.
const Text kSessionManager = u"HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\";
// The pending computer name, which the cases compare with the active one.
const Text kNextName =
    u"HKLM\\SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName\\ComputerName";
// A key, not a value: a test maps it to an empty text, and ReasonsFor names it without a trailing
// backslash.
const Text kServicing =
    u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component Based Servicing\\RebootPending";

// The registry as a test lays it out, by each place's registry name; a key is an empty text.
std::vector<Text> ReasonsFor(const std::map<Text, Text>& registry) {
  // One slot per place, in the order RestartRecordPlaces gives them, so the order of the map never
  // matters.
  std::vector<std::optional<Text>> read;
  for (const RestartRecordPlace& place : RestartRecordPlaces()) {
    // Builds "HKLM\\" + key + "\\" + value; for a key-only place the separator is dropped, so the
    // servicing place's name equals kServicing exactly.
    const Text name =
        Concat({u"HKLM\\", place.key, place.value.empty() ? u"" : u"\\", place.value});
    const auto found = registry.find(name);
    // A present entry is copied even when its text is empty, so an empty text means "found", while
    // nullopt means absent.
    read.push_back(found == registry.end() ? std::nullopt : std::optional<Text>(found->second));
  }
  // The "all at once" case expects servicing, renames, SPN, then the computer name: the order of
  // the places, not of the map.
  return PendingRestartReasons(read);
}

TEST(RestartRecords, EachRecordThatMeansARestartIsNamed) {
  const Text renames = kSessionManager + u"PendingFileRenameOperations";
  const Text renames2 = kSessionManager + u"PendingFileRenameOperations2";
  const Text activeName =
      u"HKLM\\SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ActiveComputerName\\ComputerName";
  const Text windowsUpdate =
      u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\WindowsUpdate\\Auto Update\\"
      u"RebootRequired";
  const Text joinDomain = u"HKLM\\SYSTEM\\CurrentControlSet\\Services\\Netlogon\\JoinDomain";
  const Text spn = u"HKLM\\SYSTEM\\CurrentControlSet\\Services\\Netlogon\\AvoidSpnSet";
  // One rename: the source, an empty target, the list's end; the literal's own terminator is
  // the last.
  constexpr char16_t kRenameList[] = u"\\??\\C:\\Temp\\alt.dll\0\0";
  // Passing the length from std::size keeps the embedded terminators, which construction from the
  // pointer alone would cut at the first one.
  const Text renameList(kRenameList, std::size(kRenameList));
  // A list holding no rename at all; the table expects it to name no reason.
  const Text onlyTerminators(u"\0\0", 2);
  const struct {
    const char* name;
    std::map<Text, Text> registry;
    std::vector<Text> reasons;
  } cases[] = {
      {"nothing recorded", {{activeName, u"KELVO"}, {kNextName, u"KELVO"}}, {}},
      {"servicing", {{kServicing, u""}}, {kServicing}},
      {"Windows Update", {{windowsUpdate, u""}}, {windowsUpdate}},
      {"renames", {{renames, renameList}}, {renames}},
      {"renames, a list of only terminators", {{renames, onlyTerminators}}, {}},
      {"renames, no data", {{renames, u""}}, {}},
      {"second renames", {{renames2, renameList}}, {renames2}},
      {"domain join", {{joinDomain, u""}}, {joinDomain}},
      {"SPN, whatever its data", {{spn, Text(u"\0\0", 2)}}, {spn}},
      {"a new computer name", {{activeName, u"KELVO"}, {kNextName, u"KELVO2"}}, {kNextName}},
      {"the same name in another case",
       {{activeName, u"Kelvo"}, {kNextName, Text(u"KELVO\0", 6)}},
       {}},
      {"the name ends at its terminator",
       {{activeName, Text(u"KELVO\0X", 7)}, {kNextName, u"KELVO"}},
       {}},
      {"no active name: nothing to compare", {{kNextName, u"KELVO2"}}, {}},
      {"no next name", {{activeName, u"KELVO"}}, {}},
      {"all at once, in the order looked for",
       {{spn, u""},
        {kServicing, u""},
        {renames, renameList},
        {activeName, u"A"},
        {kNextName, u"B"}},
       {kServicing, renames, spn, kNextName}},
  };
  // SCOPED_TRACE puts the case's name on any failure reported inside this loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReasonsFor(c.registry), c.reasons);
  }
}

// Fewer answers than places (a reader that stopped early) leave the rest unrecorded.
TEST(RestartRecords, PlacesWithoutAnAnswerRecordNothing) {
  // Engaged with an empty text, so the record is present.
  const std::optional<Text> servicing = Text();
  // A span of one answer covers only the first place, and the expectation relies on that place
  // being the servicing key.
  EXPECT_EQ(PendingRestartReasons({&servicing, 1}), std::vector<Text>{kServicing});
  // No answers at all yield no reasons.
  EXPECT_TRUE(PendingRestartReasons({}).empty());
}

TEST(DatabaseFile, DataAndLogFilesByTheirWholeName) {
  // Only the whole extensions .mdf and .ldf count, in any case; ".mdf" alone qualifies, while a
  // bare "mdf" or a longer suffix does not.
  const struct {
    TextView name;
    bool database;
  } cases[] = {
      {u"Kunden.mdf", true}, {u"Kunden_log.LDF", true}, {u"x.Mdf", true},
      {u".mdf", true},       {u"a.ndf", false},         {u"x.mdf.bak", false},
      {u"x.mdfx", false},    {u"ldf", false},           {u"mdf", false},
      {u"", false},          {u"x.md", false},          {u"Kunden mdf", false},
  };
  for (const auto& c : cases) {
    // The name goes out as UTF-8 so that a failure shows which entry broke.
    EXPECT_EQ(IsDatabaseFileName(c.name), c.database) << TextToUtf8(c.name);
  }
}

}  // namespace
}  // namespace kelvo
