// The machine's facts for the database server's checks, on the real API and registry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PlatformFixtures.h"
#include "support/RegistryFixtures.h"
#include "win32/WideText.h"
#include "win32/platform/Win32FileSystem.h"
#include "win32/platform/Win32MachineFacts.h"

namespace kelvo::win32 {
namespace {

using test::ScopedEnvironment;
using test::ScopedRegistryKey;
using test::ScopedRegistryValue;
using test::TempFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

const Text kSessionManager = u"SYSTEM\\CurrentControlSet\\Control\\Session Manager";
const Text kNetlogon = u"SYSTEM\\CurrentControlSet\\Services\\Netlogon";
const Text kComputerName = u"SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ComputerName";
const Text kActiveComputerName =
    u"SYSTEM\\CurrentControlSet\\Control\\ComputerName\\ActiveComputerName";

// Builds the reason text reported for a record: "HKLM\" plus the key, plus "\" and the value name
// when one is given; e.g. Hklm(kNetlogon, u"AvoidSpnSet") ends in
// "...\Services\Netlogon\AvoidSpnSet".
Text Hklm(const Text& key, const Text& value = {}) {
  return u"HKLM\\" + key + (value.empty() ? Text() : u"\\" + value);
}

// Reads the running computer name from the raw registry bytes: the data is UTF-16, so the byte
// count is halved, and the text stops at the first terminator; an absent value gives empty text.
Text ActiveComputerName() {
  const auto value =
      test::RawRegistryValue(HKEY_LOCAL_MACHINE, kActiveComputerName, u"ComputerName", 0);
  if (!value) return {};
  const Text units(reinterpret_cast<const char16_t*>(value->second.data()),
                   value->second.size() / sizeof(char16_t));
  return units.substr(0, units.find(u'\0'));
}

// Lowers only A to Z, so the result differs from the active name in case alone and every other
// character stays as it was.
Text AsciiLower(Text text) {
  for (auto& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return text;
}

// Runs on the machine's real registry, so it expects none of the checked restart records to be
// present there.
TEST(MachineFactsTest, AFreshPrefixRecordsNoPendingRestart) {
  EXPECT_THAT(Win32MachineFacts().PendingRestartReasons(), IsEmpty());
}

// Each record is planted in the 64-bit view, where the system keeps it and where this 32-bit
// program must look, read, and removed again.
TEST(MachineFactsTest, ReportsEachPendingRestartRecordByItsRegistryName) {
  // The computer-name plantings are built from this name, so without it the cases cannot be made.
  const Text active = ActiveComputerName();
  ASSERT_FALSE(active.empty());
  struct Planting {
    const char* what;
    Text key;
    Text value;  // empty: the key alone
    DWORD type;
    Text data;
    Text reason;
    bool reported;
  };
  const Text cbs =
      u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component Based Servicing\\RebootPending";
  const Text update =
      u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\WindowsUpdate\\Auto Update\\RebootRequired";
  const Text renames = u"PendingFileRenameOperations";
  const Text renames2 = u"PendingFileRenameOperations2";
  // One rename: the source, an empty target, the list's end; the literal's own terminator is
  // the last.
  constexpr char16_t kRenameList[] = u"\\??\\C:\\Temp\\alt.dll\0\0";
  // Taking std::size keeps the literal's own terminator in the text, where construction from a
  // bare pointer would stop at the first zero.
  const Text renameList(kRenameList, std::size(kRenameList));
  // A list that holds no string at all, only its two terminating zeros, which must not count as a
  // pending rename.
  const Text onlyTerminators(u"\0\0", 2);
  // Two 16-bit units give the four bytes 01 00 00 00, the DWORD value 1 on a little-endian
  // machine.
  const Text one(u"\1\0", 2);  // REG_DWORD 1
  // The reported flag says whether the planted record must appear; an empty list, a value without
  // data and a computer name that differs only in case must not.
  const Planting plantings[] = {
      {"servicing", cbs, {}, REG_NONE, {}, Hklm(cbs), true},
      {"windows update", update, {}, REG_NONE, {}, Hklm(update), true},
      {"renames", kSessionManager, renames, REG_MULTI_SZ, renameList,
       Hklm(kSessionManager, renames), true},
      {"renames, empty list", kSessionManager, renames, REG_MULTI_SZ, onlyTerminators,
       Hklm(kSessionManager, renames), false},
      {"renames 2", kSessionManager, renames2, REG_MULTI_SZ, renameList,
       Hklm(kSessionManager, renames2), true},
      {"renames 2, no data",
       kSessionManager,
       renames2,
       REG_MULTI_SZ,
       {},
       Hklm(kSessionManager, renames2),
       false},
      {"new computer name", kComputerName, u"ComputerName", REG_SZ, active + u"X",
       Hklm(kComputerName, u"ComputerName"), true},
      {"same name in other case", kComputerName, u"ComputerName", REG_SZ, AsciiLower(active),
       Hklm(kComputerName, u"ComputerName"), false},
      {"domain join",
       kNetlogon + u"\\JoinDomain",
       {},
       REG_NONE,
       {},
       Hklm(kNetlogon + u"\\JoinDomain"),
       true},
      {"spn", kNetlogon, u"AvoidSpnSet", REG_DWORD, one, Hklm(kNetlogon, u"AvoidSpnSet"), true},
  };
  // The machine's own reasons form the baseline, so the test holds even where one of these records
  // already exists.
  const std::vector<Text> before = Win32MachineFacts().PendingRestartReasons();
  for (const Planting& p : plantings) {
    SCOPED_TRACE(p.what);
    // The planting replaces whatever this record said before; the others stay as they were.
    std::vector<Text> expected;
    // Expected is the baseline without this record's reason, then the reason again only if
    // reported; e.g. with a baseline holding the renames reason, the empty-list planting removes
    // it from expected.
    std::copy_if(before.begin(), before.end(), std::back_inserter(expected),
                 [&p](const Text& reason) { return reason != p.reason; });
    if (p.reported) expected.push_back(p.reason);
    {
      // Both scoped objects act on the 64-bit view and undo their change when the block ends, so
      // the check after the block sees the baseline again.
      ScopedRegistryKey key(HKEY_LOCAL_MACHINE, p.key, KEY_WOW64_64KEY);
      std::optional<ScopedRegistryValue> value;
      // Plantings without a value name need only the key to exist.
      if (!p.value.empty()) {
        value.emplace(HKEY_LOCAL_MACHINE, p.key, p.value, KEY_WOW64_64KEY);
        value->SetText(p.type, p.data);
      }
      EXPECT_THAT(Win32MachineFacts().PendingRestartReasons(), UnorderedElementsAreArray(expected));
    }
    // Outside the block the reasons must equal the baseline exactly, showing the planting left
    // nothing behind.
    EXPECT_EQ(Win32MachineFacts().PendingRestartReasons(), before);
  }
}

// The system drive is the first three characters of SystemRoot, e.g. "C:\Windows" gives "C:\"; the
// second check also pins the test machine to drive C.
TEST(MachineFactsTest, SystemDriveIsTheWindowsFoldersRoot) {
  const Text windows = FromWide(_wgetenv(L"SystemRoot"));
  ASSERT_GE(windows.size(), 3u);
  EXPECT_EQ(Win32MachineFacts().SystemDrive(), windows.substr(0, 3));
  EXPECT_EQ(Win32MachineFacts().SystemDrive(), u"C:\\");
}

class MachineFactsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only a.mdf and B.LDF should count: the whole extension must match, in any case, so .bak,
    // .txt, .mdfx and a bare "ldf" do not.
    for (const Text name : {u"a.mdf", u"B.LDF", u"c.mdf.bak", u"d.txt", u"e.mdfx", u"ldf"}) {
      test::WriteUtf16File(temp / name, u"x");
    }
    // A folder named like a database file, which must not be listed as one.
    ASSERT_TRUE(::CreateDirectoryW(Wide(temp / u"f.mdf"), nullptr));  // a folder, not a file
  }

  TempFolder temp;
  Win32MachineFacts facts;
};

TEST_F(MachineFactsFolderTest, ListsOnlyTheFolderOwnDatabaseFiles) {
  const FolderFacts folder = facts.Folder(temp.path());
  EXPECT_EQ(folder.existing, temp.path());
  EXPECT_THAT(folder.databaseFiles, UnorderedElementsAreArray({u"a.mdf", u"B.LDF"}));
  EXPECT_FALSE(folder.compressed);
  EXPECT_FALSE(folder.encrypted);
  // A trailing backslash must not change which files are found.
  EXPECT_EQ(facts.Folder(temp.path() + u"\\").databaseFiles, folder.databaseFiles);
}

TEST_F(MachineFactsFolderTest, AMissingFolderTakesItsNearestExistingParent) {
  struct Case {
    Text folder;
    Text existing;
  };
  // Each missing path walks up to its nearest existing folder; a path through the file d.txt stops
  // above it, while f.mdf, being a folder, is itself the existing parent.
  const Case cases[] = {
      {temp / u"Neu", temp.path()},
      {temp / u"Neu\\Tiefer\\", temp.path()},
      {temp / u"f.mdf\\Neu", temp / u"f.mdf"},
      {temp / u"d.txt\\Neu", temp.path()},  // a file is no folder
      {temp / u"d.txt", temp.path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TextToUtf8(c.folder));
    const FolderFacts folder = facts.Folder(c.folder);
    EXPECT_EQ(folder.existing, c.existing);
    // The parent's files are not the missing folder's.
    EXPECT_THAT(folder.databaseFiles, IsEmpty());
  }
}

// Searches from Z down to D for a letter whose bit is clear in GetLogicalDrives' mask, where bit 0
// is A; A to C are never chosen, and the result is empty when all are taken.
Text UnusedDriveRoot() {
  const DWORD drives = ::GetLogicalDrives();
  for (int letter = 25; letter >= 3; --letter) {
    if ((drives & (1u << letter)) == 0)
      return Text(1, static_cast<char16_t>(u'A' + letter)) + u":\\";
  }
  return {};
}

TEST_F(MachineFactsFolderTest, NoFolderExistsOnADriveThatIsNotThere) {
  const Text drive = UnusedDriveRoot();
  ASSERT_FALSE(drive.empty());
  // On a drive that is not there no parent exists at all, so existing is empty and the volume is
  // unknown.
  const FolderFacts folder = facts.Folder(drive + u"Daten");
  EXPECT_EQ(folder.existing, u"");
  EXPECT_THAT(folder.databaseFiles, IsEmpty());
  EXPECT_FALSE(facts.Volume(drive + u"Daten").known);
}

TEST_F(MachineFactsFolderTest, LongFoldersWork) {
  Text path = temp.path();
  // Adds 43-character names until the path passes 400, far beyond MAX_PATH; each creation must
  // report no error, and the message shows the length reached.
  while (path.size() < 400) {
    path += u"\\Sehr langer Ordnername für Datenbanken äöü";
    ASSERT_FALSE(Win32FileSystem().CreateOneDirectory(path)) << path.size();
  }
  // The file is written through the long form, since the plain path is past MAX_PATH.
  test::WriteUtf16File(LongPathForm(path + u"\\Kunden.mdf"), u"x");
  EXPECT_THAT(facts.Folder(path).databaseFiles, ElementsAre(u"Kunden.mdf"));
  // A missing child of the long folder resolves to the long folder itself.
  EXPECT_EQ(facts.Folder(path + u"\\Neu").existing, path);

  // The volume is still found for a missing folder below a path past MAX_PATH.
  const VolumeFacts volume = facts.Volume(path + u"\\Neu");
  EXPECT_TRUE(volume.known);
  EXPECT_EQ(volume.root, u"C:\\");
}

TEST_F(MachineFactsFolderTest, TheTempFoldersVolumeIsTheFixedSystemDrive) {
  // An existing folder and a missing one two levels below it must give the same volume facts.
  for (const Text& path : {temp.path(), temp / u"Neu\\Tiefer"}) {
    SCOPED_TRACE(TextToUtf8(path));
    const VolumeFacts volume = facts.Volume(path);
    EXPECT_TRUE(volume.known);
    EXPECT_EQ(volume.root, u"C:\\");
    ASSERT_TRUE(volume.freeBytes.has_value());
    EXPECT_GT(*volume.freeBytes, 0u);
    EXPECT_FALSE(volume.removable);
    EXPECT_FALSE(volume.network);
    EXPECT_FALSE(volume.readOnly);
  }
}

TEST_F(MachineFactsFolderTest, AShareIsANetworkVolumeEvenWhenUnreachable) {
  // A UNC path counts as network from its form alone, though the server cannot be reached and so
  // the volume stays unknown.
  const VolumeFacts volume = facts.Volume(u"\\\\kelvo-no-such-server\\daten\\sql");
  EXPECT_FALSE(volume.known);
  EXPECT_TRUE(volume.network);
}

// Wine answers no sector size; the test variable fills only that gap.
TEST_F(MachineFactsFolderTest, TheSectorSizeVariableFillsOnlyAMissingAnswer) {
  // The sector size the system reports with no variable set; nullopt where it gives none.
  const auto system = facts.Volume(temp.path()).physicalSectorBytes;
  struct Case {
    Text variable;
    std::optional<std::uint32_t> expected;
  };
  // A number takes effect only where the system gives none; "4k" is no number and an empty value
  // removes the variable, so both leave the system's answer.
  const Case cases[] = {
      {u"4096", system.value_or(4096u)},
      {u"512", system.value_or(512u)},
      {u"4k", system},
      {u"", system},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TextToUtf8(c.variable));
    ScopedEnvironment variable(u"KELVO_TEST_SECTOR_BYTES", c.variable);
    EXPECT_EQ(facts.Volume(temp.path()).physicalSectorBytes, c.expected);
    // No volume, no sector.
    EXPECT_EQ(facts.Volume(UnusedDriveRoot() + u"Daten").physicalSectorBytes, std::nullopt);
  }
}

TEST(MachineFactsTest, ServicesAreFoundByName) {
  Win32MachineFacts facts;
  // The lookup ignores case, and an empty name finds no service.
  EXPECT_TRUE(facts.ServiceExists(u"Winmgmt"));
  EXPECT_TRUE(facts.ServiceExists(u"winmgmt"));
  EXPECT_FALSE(facts.ServiceExists(u"KelvoNoSuchService"));
  EXPECT_FALSE(facts.ServiceExists(u""));
}

// Wine's netapi32 has no NetValidatePasswordPolicy: no answer, and the reason says so.
TEST(MachineFactsTest, APasswordWithoutAPolicyServiceHasNoAnswer) {
  // The password holds a non-ASCII character, and the verdict's detail must never repeat it.
  const Text password = u"Geheim-Passwort-1ä";
  const PasswordPolicyVerdict verdict = Win32MachineFacts().ValidatePassword(u"KelvoSql", password);
  EXPECT_EQ(verdict.answer, PasswordPolicyAnswer::NoAnswer);
  EXPECT_THAT(TextToUtf8(verdict.detail), HasSubstr("NetValidatePasswordPolicy"));
  EXPECT_EQ(verdict.detail.find(password), Text::npos);
}

// The test policy stands in only for the answer the system did not give.
TEST(MachineFactsTest, TheTestPolicyAnswersOnlyWhenTheSystemGivesNoAnswer) {
  Win32MachineFacts facts;
  // Baseline: the system's own verdict for a short password with no test policy set.
  const PasswordPolicyVerdict system = facts.ValidatePassword(u"KelvoSql", u"kurz");
  const struct {
    const char16_t* setting;
    PasswordPolicyAnswer answer;
    const char16_t* detail;
  } cases[] = {
      {u"refuse", PasswordPolicyAnswer::Refused, u"refused by the test policy"},
      {u"accept", PasswordPolicyAnswer::Accepted, u""},
      {u"maybe", system.answer, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TextToUtf8(c.setting));
    const ScopedEnvironment policy(u"KELVO_TEST_PASSWORD_POLICY", c.setting);
    const PasswordPolicyVerdict seen = facts.ValidatePassword(u"KelvoSql", u"kurz");
    // The test policy counts only where the system gave NoAnswer, and an unknown setting such as
    // "maybe" is ignored; in every other case answer and detail equal the system's.
    if (system.answer != PasswordPolicyAnswer::NoAnswer || c.detail == nullptr) {
      EXPECT_EQ(seen.answer, system.answer);
      EXPECT_EQ(seen.detail, system.detail);
    } else {
      EXPECT_EQ(seen.answer, c.answer);
      EXPECT_EQ(seen.detail, c.detail);
    }
  }
}

}  // namespace
}  // namespace kelvo::win32
