// The rules over the machine's facts: each finding, its weight and what it tells support.
#include <gtest/gtest.h>

#include <functional>

#include "wizard/checks/CheckRules.h"
#include "wizard/checks/PasswordRule.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::test {
namespace {

// Bytes per megabyte; the facts hold bytes, while findings and settings speak in MB.
constexpr std::uint64_t kMB = 1024 * 1024;

// A machine on which nothing stands in the way.
CheckFacts Healthy() {
  // Each field is set so that no rule fires: 50,000 MB free on both drives, a sector size of
  // exactly 4096 (the "over 4096" case uses 8192), and a policy that accepts the password.
  CheckFacts facts;
  facts.databaseFolder = u"D:\\SQL\\Daten";
  facts.systemVolume = {.known = true, .root = u"C:\\", .freeBytes = 50'000 * kMB};
  facts.databaseVolume = {
      .known = true, .root = u"D:\\", .freeBytes = 50'000 * kMB, .physicalSectorBytes = 4096};
  // The nearest existing folder, whose attributes stand in for the data folder; since it differs
  // from databaseFolder, details end with "(attributes of D:\\SQL)".
  facts.folder = {.existing = u"D:\\SQL"};
  facts.passwordPolicy = {PasswordPolicyAnswer::Accepted, {}};
  facts.passwordOrigin = u"built-in";
  return facts;
}

// What one finding must carry; the loop below compares it field by field.
struct Expected {
  TextView name;
  CheckWeight weight;
  int sentenceId;
  Text detail;
};

// change is applied to a fresh Healthy() for each case, so every case differs from the healthy
// machine only in what it sets.
struct RuleCase {
  const char* name;
  std::function<void(CheckFacts&)> change;
  std::vector<Expected> findings;
};

TEST(CheckRules, FindWhatMakesTheInstallerFail) {
  const Text kRename =
      u"HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\"
      u"PendingFileRenameOperations";
  const RuleCase cases[] = {
      {"a healthy machine", [](CheckFacts&) {}, {}},
      {"each pending restart reason named",
       [&](CheckFacts& f) {
         // Several reasons become one blocking finding, joined with "; ".
         f.pendingRestart = {kRename, u"Setup\\Setup.exe asked for it"};
       },
       {{check::kPendingRestart, CheckWeight::Blocking, res::kCheckPendingRestart,
         kRename + u"; Setup\\Setup.exe asked for it"}}},
      {"too little space on the system drive, by the setting",
       [](CheckFacts& f) {
         // 999 MB plus 5 bytes is shown as 999 MB, so the figure is cut to whole megabytes and
         // still falls short of 1000.
         f.systemVolume.freeBytes = 999 * kMB + 5;
         f.minimumFreeSpaceMB = 1000;
       },
       {{check::kFreeSpace, CheckWeight::Blocking, res::kCheckFreeSpace,
         u"C:\\: 999 MB free, 1000 MB required ([Checks] MinimumFreeSpaceMB)"}}},
      {"exactly the space needed is enough",
       [](CheckFacts& f) { f.databaseVolume.freeBytes = kDefaultMinimumFreeSpaceMB * kMB; },
       {}},
      {"one drive for both is told once",
       [](CheckFacts& f) {
         // The copy gives both volumes the root C:\\, so a single finding is expected, held to the
         // system figure of 6144.
         f.databaseVolume = f.systemVolume;
         f.systemVolume.freeBytes = f.databaseVolume.freeBytes = 10 * kMB;
       },
       {{check::kFreeSpace, CheckWeight::Blocking, res::kCheckFreeSpace,
         u"C:\\: 10 MB free, 6144 MB required ([Checks] MinimumFreeSpaceMB)"}}},
      {"the data drive is held to its own figure",
       [](CheckFacts& f) {
         f.databaseVolume.freeBytes = 1479 * kMB;
         f.systemVolume.freeBytes = 1479 * kMB;
       },
       {{check::kFreeSpace, CheckWeight::Blocking, res::kCheckFreeSpace,
         u"C:\\: 1479 MB free, 6144 MB required ([Checks] MinimumFreeSpaceMB)"},
        {check::kFreeSpace, CheckWeight::Blocking, res::kCheckFreeSpace,
         u"D:\\: 1479 MB free, 1480 MB required ([Checks] MinimumDataSpaceMB)"}}},
      {"a data drive with 5 GB free is enough",
       [](CheckFacts& f) { f.databaseVolume.freeBytes = 5 * 1024 * kMB; },
       {}},
      {"one drive spelt in two cases is told once, by the system drive's figure",
       [](CheckFacts& f) {
         f.databaseVolume = f.systemVolume;
         f.databaseVolume.root = u"c:\\";
         f.systemVolume.freeBytes = f.databaseVolume.freeBytes = 2000 * kMB;
       },
       {{check::kFreeSpace, CheckWeight::Blocking, res::kCheckFreeSpace,
         u"C:\\: 2000 MB free, 6144 MB required ([Checks] MinimumFreeSpaceMB)"}}},
      {"free space unknown is no finding",
       [](CheckFacts& f) { f.databaseVolume.freeBytes.reset(); },
       {}},
      {"a compressed parent and a network volume",
       [](CheckFacts& f) {
         // The folder's compression and the volume's network flag land in one finding, joined with
         // ", ".
         f.folder.compressed = true;
         f.databaseVolume.network = true;
       },
       {{check::kDataFolder, CheckWeight::Blocking, res::kCheckDataFolder,
         u"D:\\SQL\\Daten: compressed, network location (attributes of D:\\SQL)"}}},
      {"encrypted, read-only, removable",
       [](CheckFacts& f) {
         // Here the existing folder is the data folder itself, so the detail has no "attributes
         // of" suffix.
         f.folder = {.existing = u"D:\\SQL\\Daten", .encrypted = true};
         f.databaseVolume.readOnly = f.databaseVolume.removable = true;
       },
       {{check::kDataFolder, CheckWeight::Blocking, res::kCheckDataFolder,
         u"D:\\SQL\\Daten: encrypted, read-only volume, removable drive"}}},
      {"a drive's root",
       [](CheckFacts& f) { f.databaseFolder = u"D:\\"; },
       {{check::kDataFolder, CheckWeight::Blocking, res::kCheckDataFolder,
         u"D:\\: a drive's root"}}},
      {"a share's root",
       [](CheckFacts& f) {
         // A share's root counts as a drive's root, alongside the network flag.
         f.databaseFolder = u"\\\\server\\share";
         f.databaseVolume.network = true;
       },
       {{check::kDataFolder, CheckWeight::Blocking, res::kCheckDataFolder,
         u"\\\\server\\share: network location, a drive's root"}}},
      {"the service without its instance",
       [](CheckFacts& f) { f.instanceServiceExists = true; },
       {{check::kInstanceLeftover, CheckWeight::Blocking, res::kCheckServiceLeftover,
         u"service MSSQL$SQLEXPRESS exists; no instance SQLEXPRESS is registered"}}},
      {"the service with its instance is no leftover",
       [](CheckFacts& f) { f.instanceServiceExists = f.instanceRegistered = true; },
       {}},
      {"database files in the folder warn",
       [](CheckFacts& f) {
         // Files are listed in the order given, and their presence only warns.
         f.folder.databaseFiles = {u"a.mdf", u"B.LDF"};
       },
       {{check::kInstanceLeftover, CheckWeight::Warning, res::kCheckDatabaseFiles,
         u"D:\\SQL\\Daten holds a.mdf, B.LDF"}}},
      {"the policy refuses the password",
       [](CheckFacts& f) {
         // The detail names the password's origin from Healthy ("built-in"), never the password
         // itself.
         f.passwordPolicy = {PasswordPolicyAnswer::Refused, u"NERR_PasswordTooShort (2245)"};
       },
       {{check::kSaPassword, CheckWeight::Blocking, res::kCheckPasswordRefused,
         u"the machine's password policy refuses the SA password (built-in): "
         u"NERR_PasswordTooShort (2245)"}}},
      {"no policy answer and a weak password is no finding (only a note)",
       [](CheckFacts& f) {
         // A policy that gave no answer yields no finding even for a weak password; the note test
         // further down covers what is logged instead.
         f.passwordPolicy = {PasswordPolicyAnswer::NoAnswer, u"not implemented"};
         f.passwordComplexityFailure = u"fewer than 8 characters";
       },
       {}},
      {"no policy answer and a complex password is fine",
       [](CheckFacts& f) {
         f.passwordPolicy = {PasswordPolicyAnswer::NoAnswer, u"none"};
       },
       {}},
      {"sectors over 4 KB",
       [](CheckFacts& f) { f.databaseVolume.physicalSectorBytes = 8192; },
       {{check::kSectorSize, CheckWeight::Blocking, res::kCheckSectorSize,
         u"D:\\: physical sector size 8192 bytes, over 4096"}}},
      {"sector size unknown is no finding",
       [](CheckFacts& f) { f.databaseVolume.physicalSectorBytes.reset(); },
       {}},
  };
  // The size is asserted before indexing, so a wrong count stops the case instead of reading past
  // the vector; details are compared as UTF-8 so failures print readably.
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    CheckFacts facts = Healthy();
    c.change(facts);
    const std::vector<Finding> findings = EvaluateChecks(facts);
    ASSERT_EQ(findings.size(), c.findings.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
      EXPECT_EQ(findings[i].name, c.findings[i].name);
      EXPECT_EQ(findings[i].weight, c.findings[i].weight);
      EXPECT_EQ(findings[i].sentenceId, c.findings[i].sentenceId);
      EXPECT_EQ(TextToUtf8(findings[i].detail), TextToUtf8(c.findings[i].detail));
    }
  }
}

TEST(CheckRules, SentencesCarryTheFiguresAndThePhrases) {
  CheckFacts facts = Healthy();
  // 100 MB on the data drive with the defaults gives a free-space finding against the 1480 MB data
  // figure.
  facts.databaseVolume.freeBytes = 100 * kMB;
  facts.databaseVolume.removable = true;
  facts.folder.compressed = true;
  const std::vector<Finding> findings = EvaluateChecks(facts);
  ASSERT_EQ(findings.size(), 2u);
  // The free-space finding comes first; its arguments are the root, the free MB and the required
  // MB, all as text.
  EXPECT_EQ(findings[0].sentenceArgs, (std::vector<Text>{u"D:\\", u"100", u"1480"}));
  EXPECT_EQ(findings[1].sentenceArgs, (std::vector<Text>{u"D:\\SQL\\Daten"}));
  // Each folder attribute becomes a phrase id, in the order compressed, then removable.
  EXPECT_EQ(findings[1].phraseIds,
            (std::vector<int>{res::kFolderCompressed, res::kFolderRemovable}));
}

TEST(CheckRules, BlockingFindingsComeFirstInTheirOrder) {
  // The two findings without a weight are expected first, so a Finding's default weight sorts with
  // the blocking ones.
  std::vector<Finding> findings = {
      {.name = check::kSaPassword, .weight = CheckWeight::Warning},
      {.name = check::kFreeSpace},
      {.name = check::kInstanceLeftover, .weight = CheckWeight::Warning},
      {.name = check::kSectorSize}};
  SortBlockingFirst(findings);
  std::vector<TextView> order;
  for (const Finding& finding : findings) order.push_back(finding.name);
  // Within each weight the original order is kept: the sort is expected to be stable.
  EXPECT_EQ(order, (std::vector<TextView>{check::kFreeSpace, check::kSectorSize, check::kSaPassword,
                                          check::kInstanceLeftover}));
}

// Only where the policy gave no answer is the usual complexity rule noted, for the log alone.
TEST(CheckRules, AnUnansweredPolicyLeavesOnlyANote) {
  CheckFacts facts = Healthy();
  facts.passwordComplexityFailure = u"fewer than 8 characters";
  // With the policy answering (Accepted, from Healthy), a complexity failure leaves no note.
  EXPECT_EQ(UnansweredPasswordNote(facts), u"") << "the policy answered";
  facts.passwordPolicy = {PasswordPolicyAnswer::NoAnswer, u"not implemented"};
  EXPECT_EQ(UnansweredPasswordNote(facts),
            u"no answer from the password policy (not implemented); the SA password (built-in) "
            u"fails the usual complexity rule: fewer than 8 characters");
  // Without a complexity failure there is nothing to note, even when the policy gave no answer.
  facts.passwordComplexityFailure.reset();
  EXPECT_EQ(UnansweredPasswordNote(facts), u"");
}

TEST(CheckRules, MegabytesAreDigitsOnly) {
  // Surrounding spaces are trimmed before the digits are read.
  EXPECT_EQ(ParseMegabytes(u" 2048 "), 2048u);
  EXPECT_EQ(ParseMegabytes(u"0"), 0u);
  // A sign, a unit, an exponent, empty text and a thirteen-digit figure are all refused.
  for (const TextView bad : {u"", u"-5", u"6 GB", u"1e4", u"9999999999999"}) {
    EXPECT_FALSE(ParseMegabytes(bad)) << TextToUtf8(bad);
  }
}

TEST(PasswordRule, TheUsualComplexityRule) {
  const struct {
    TextView password;
    std::optional<Text> failure;
  } cases[] = {
      {u"QelBurow", u"characters of 2 of the 4 classes, not 3"},
      {u"QelBurow1", std::nullopt},
      {u"qel-burow1", std::nullopt},
      {u"Ab1!", u"fewer than 8 characters"},
      {u"abc", u"fewer than 8 characters; characters of 1 of the 4 classes, not 3"},
      {u"Kennwört1", std::nullopt},  // the umlaut counts as another class
  };
  for (const auto& c : cases) {
    // The account "sa" is two characters long, so the account-name rule plays no part in these
    // cases.
    EXPECT_EQ(ComplexityFailure(c.password, u"sa"), c.failure) << TextToUtf8(c.password);
  }
  // Windows leaves account names of less than three characters out of the rule; so do we.
  EXPECT_EQ(ComplexityFailure(u"Xy1!abcd", u"xy"), std::nullopt);
  // "admin" is found inside "Admin-2024" regardless of case.
  EXPECT_EQ(ComplexityFailure(u"Admin-2024", u"admin"), u"contains the account's name");
}

}  // namespace
}  // namespace kelvo::test
