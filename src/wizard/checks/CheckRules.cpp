#include "wizard/checks/CheckRules.h"

#include "platform/PathRoot.h"
#include "wizard/checks/SqlInstance.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

namespace {

constexpr std::uint64_t kBytesPerMB = 1024 * 1024;

Text DecimalOf(std::uint64_t value) {
  return DecimalText(static_cast<std::int64_t>(value));
}

// Every finding is made here: each check is left with its condition and its texts.
Finding& Add(std::vector<Finding>& findings, TextView name, CheckWeight weight, int sentenceId,
             std::initializer_list<TextView> sentenceArgs, Text detail) {
  Finding& finding = findings.emplace_back();
  finding.name = name;
  finding.weight = weight;
  finding.sentenceId = sentenceId;
  finding.sentenceArgs.assign(sentenceArgs.begin(), sentenceArgs.end());
  finding.detail = std::move(detail);
  return finding;
}

void CheckPendingRestart(const CheckFacts& facts, std::vector<Finding>& findings) {
  if (facts.pendingRestart.empty()) return;
  Add(findings, check::kPendingRestart, CheckWeight::Blocking, res::kCheckPendingRestart, {},
      Joined(facts.pendingRestart, u"; "));
}

void CheckFreeSpace(const CheckFacts& facts, std::vector<Finding>& findings) {
  struct Need {
    const VolumeFacts* volume;
    std::uint64_t megabytes;
    TextView setting;
  };
  std::vector<Need> needs = {
      {&facts.systemVolume, facts.minimumFreeSpaceMB, u"MinimumFreeSpaceMB"}};
  // "c:\" and "C:\" are one drive: its figure is the system drive's.
  if (AsciiUpper(facts.databaseVolume.root) != AsciiUpper(facts.systemVolume.root)) {
    needs.push_back({&facts.databaseVolume, facts.minimumDataSpaceMB, u"MinimumDataSpaceMB"});
  }
  for (const Need& need : needs) {
    const VolumeFacts& volume = *need.volume;
    if (!volume.known || !volume.freeBytes) continue;
    const std::uint64_t freeMB = *volume.freeBytes / kBytesPerMB;
    if (freeMB >= need.megabytes) continue;
    const Text free = DecimalOf(freeMB);
    const Text required = DecimalOf(need.megabytes);
    Add(findings, check::kFreeSpace, CheckWeight::Blocking, res::kCheckFreeSpace,
        {volume.root, free, required},
        Concat({volume.root, u": ", free, u" MB free, ", required, u" MB required ([Checks] ",
                need.setting, u")"}));
  }
}

void CheckDataFolder(const CheckFacts& facts, std::vector<Finding>& findings) {
  struct Problem {
    bool present;
    int phraseId;
    TextView detail;
  };
  const Problem problems[] = {
      {facts.folder.compressed || facts.databaseVolume.compressed, res::kFolderCompressed,
       u"compressed"},
      {facts.folder.encrypted, res::kFolderEncrypted, u"encrypted"},
      {facts.databaseVolume.readOnly, res::kFolderReadOnly, u"read-only volume"},
      {facts.databaseVolume.removable, res::kFolderRemovable, u"removable drive"},
      {facts.databaseVolume.network, res::kFolderNetwork, u"network location"},
      {IsPathRoot(facts.databaseFolder), res::kFolderDriveRoot, u"a drive's root"},
  };
  std::vector<int> phraseIds;
  Text detail = Concat({facts.databaseFolder, u":"});
  for (const Problem& problem : problems) {
    if (!problem.present) continue;
    detail += Concat({phraseIds.empty() ? u" " : u", ", problem.detail});
    phraseIds.push_back(problem.phraseId);
  }
  if (phraseIds.empty()) return;
  if (!facts.folder.existing.empty() && facts.folder.existing != facts.databaseFolder &&
      (facts.folder.compressed || facts.folder.encrypted)) {
    detail += Concat({u" (attributes of ", facts.folder.existing, u")"});
  }
  Add(findings, check::kDataFolder, CheckWeight::Blocking, res::kCheckDataFolder,
      {facts.databaseFolder}, std::move(detail))
      .phraseIds = std::move(phraseIds);
}

void CheckInstanceLeftover(const CheckFacts& facts, std::vector<Finding>& findings) {
  const Text service = InstanceServiceName(kSqlInstance);
  if (facts.instanceServiceExists && !facts.instanceRegistered) {
    Add(findings, check::kInstanceLeftover, CheckWeight::Blocking, res::kCheckServiceLeftover,
        {service, kSqlInstance},
        Concat({u"service ", service, u" exists; no instance ", kSqlInstance, u" is registered"}));
  }
  if (!facts.folder.databaseFiles.empty()) {
    const Text files = Joined(facts.folder.databaseFiles, u", ");
    Add(findings, check::kInstanceLeftover, CheckWeight::Warning, res::kCheckDatabaseFiles,
        {facts.databaseFolder, files}, Concat({facts.databaseFolder, u" holds ", files}));
  }
}

void CheckSaPassword(const CheckFacts& facts, std::vector<Finding>& findings) {
  if (facts.passwordPolicy.answer != PasswordPolicyAnswer::Refused) return;
  Add(findings, check::kSaPassword, CheckWeight::Blocking, res::kCheckPasswordRefused, {},
      Concat({u"the machine's password policy refuses the SA password (", facts.passwordOrigin,
              u"): ", facts.passwordPolicy.detail}));
}

void CheckSectorSize(const CheckFacts& facts, std::vector<Finding>& findings) {
  const auto& sector = facts.databaseVolume.physicalSectorBytes;
  if (!sector || *sector <= kLargestSectorBytes) return;
  const Text bytes = DecimalOf(*sector);
  Add(findings, check::kSectorSize, CheckWeight::Blocking, res::kCheckSectorSize,
      {facts.databaseVolume.root, bytes},
      Concat({facts.databaseVolume.root, u": physical sector size ", bytes, u" bytes, over ",
              DecimalOf(kLargestSectorBytes)}));
}

}  // namespace

std::optional<std::uint64_t> ParseMegabytes(TextView text) {
  text = TrimBlanks(text);
  // Twelve digits are more MB than any disk holds.
  if (text.size() > 12) return std::nullopt;
  return DecimalNumber(text);
}

Text InstanceServiceName(TextView instance) {
  return u"MSSQL$" + Text(instance);
}

Text UnansweredPasswordNote(const CheckFacts& facts) {
  if (facts.passwordPolicy.answer != PasswordPolicyAnswer::NoAnswer ||
      !facts.passwordComplexityFailure) {
    return {};
  }
  return Concat({u"no answer from the password policy (", facts.passwordPolicy.detail,
                 u"); the SA password (", facts.passwordOrigin,
                 u") fails the usual complexity rule: ", *facts.passwordComplexityFailure});
}

std::vector<Finding> EvaluateChecks(const CheckFacts& facts) {
  std::vector<Finding> findings;
  CheckPendingRestart(facts, findings);
  CheckFreeSpace(facts, findings);
  CheckDataFolder(facts, findings);
  CheckInstanceLeftover(facts, findings);
  CheckSaPassword(facts, findings);
  CheckSectorSize(facts, findings);
  return findings;
}

}  // namespace kelvo
