#include "wizard/checks/CheckRules.h"

#include "wizard/ResourceStrings.h"
#include "wizard/RunPlan.h"

namespace kelvo {

namespace {

constexpr std::uint64_t kBytesPerMB = 1024 * 1024;

Text Joined(const std::vector<Text>& items, TextView separator) {
  Text joined;
  for (const Text& item : items) joined += (joined.empty() ? Text() : Text(separator)) + item;
  return joined;
}

Text Number(std::uint64_t value) {
  return DecimalText(static_cast<std::int64_t>(value));
}

void CheckPendingRestart(const CheckFacts& facts, std::vector<Finding>& findings) {
  if (facts.pendingRestart.empty()) return;
  findings.push_back({.name = check::kPendingRestart,
                      .weight = CheckWeight::Blocking,
                      .sentenceId = res::kCheckPendingRestart,
                      .detail = Joined(facts.pendingRestart, u"; ")});
}

void CheckFreeSpace(const CheckFacts& facts, std::vector<Finding>& findings) {
  std::vector<const VolumeFacts*> volumes = {&facts.systemVolume};
  if (facts.databaseVolume.root != facts.systemVolume.root) {
    volumes.push_back(&facts.databaseVolume);
  }
  for (const VolumeFacts* volume : volumes) {
    if (!volume->known || !volume->freeBytes) continue;
    const std::uint64_t freeMB = *volume->freeBytes / kBytesPerMB;
    if (freeMB >= facts.minimumFreeSpaceMB) continue;
    findings.push_back(
        {.name = check::kFreeSpace,
         .weight = CheckWeight::Blocking,
         .sentenceId = res::kCheckFreeSpace,
         .sentenceArgs = {volume->root, Number(freeMB), Number(facts.minimumFreeSpaceMB)},
         .detail = volume->root + u": " + Number(freeMB) + u" MB free, " +
                   Number(facts.minimumFreeSpaceMB) +
                   u" MB required ([Checks] MinimumFreeSpaceMB)"});
  }
}

bool IsDriveRoot(TextView folder) {
  while (!folder.empty() && (folder.back() == u'\\' || folder.back() == u'/')) {
    folder.remove_suffix(1);
  }
  if (folder.size() == 2 && folder[1] == u':') return true;
  // "\\server\share": the share is the root.
  if (folder.substr(0, 2) == u"\\\\" && folder.find(u'\\', 2) != TextView::npos) {
    return folder.find(u'\\', folder.find(u'\\', 2) + 1) == TextView::npos;
  }
  return false;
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
      {IsDriveRoot(facts.databaseFolder), res::kFolderDriveRoot, u"a drive's root"},
  };
  Finding finding{.name = check::kDataFolder,
                  .weight = CheckWeight::Blocking,
                  .sentenceId = res::kCheckDataFolder,
                  .sentenceArgs = {facts.databaseFolder},
                  .detail = facts.databaseFolder + u":"};
  bool found = false;
  for (const Problem& problem : problems) {
    if (!problem.present) continue;
    finding.phraseIds.push_back(problem.phraseId);
    finding.detail += (found ? u", " : u" ") + Text(problem.detail);
    found = true;
  }
  if (!facts.folder.existing.empty() && facts.folder.existing != facts.databaseFolder &&
      (facts.folder.compressed || facts.folder.encrypted)) {
    finding.detail += u" (attributes of " + facts.folder.existing + u")";
  }
  if (found) findings.push_back(std::move(finding));
}

void CheckInstanceLeftover(const CheckFacts& facts, std::vector<Finding>& findings) {
  const Text service = InstanceServiceName(kSqlInstance);
  if (facts.instanceServiceExists && !facts.instanceRegistered) {
    findings.push_back({.name = check::kInstanceLeftover,
                        .weight = CheckWeight::Blocking,
                        .sentenceId = res::kCheckServiceLeftover,
                        .sentenceArgs = {service, Text(kSqlInstance)},
                        .detail = u"service " + service + u" exists; no instance " +
                                  Text(kSqlInstance) + u" is registered"});
  }
  if (!facts.folder.databaseFiles.empty()) {
    const Text files = Joined(facts.folder.databaseFiles, u", ");
    findings.push_back({.name = check::kInstanceLeftover,
                        .weight = CheckWeight::Warning,
                        .sentenceId = res::kCheckDatabaseFiles,
                        .sentenceArgs = {facts.databaseFolder, files},
                        .detail = facts.databaseFolder + u" holds " + files});
  }
}

void CheckSaPassword(const CheckFacts& facts, std::vector<Finding>& findings) {
  const Text which = u"the SA password (" + facts.passwordOrigin + u")";
  switch (facts.passwordPolicy.answer) {
    case PasswordPolicyAnswer::Accepted:
      return;
    case PasswordPolicyAnswer::Refused:
      findings.push_back({.name = check::kSaPassword,
                          .weight = CheckWeight::Blocking,
                          .sentenceId = res::kCheckPasswordRefused,
                          .detail = u"the machine's password policy refuses " + which + u": " +
                                    facts.passwordPolicy.detail});
      return;
    case PasswordPolicyAnswer::NoAnswer:
      break;
  }
  // The SQL installer enforces the policy only where it is on: only a warning.
  if (!facts.passwordComplexityFailure) return;
  findings.push_back(
      {.name = check::kSaPassword,
       .weight = CheckWeight::Warning,
       .sentenceId = res::kCheckPasswordWeak,
       .detail = u"no answer from the password policy (" + facts.passwordPolicy.detail + u"); " +
                 which + u" fails the usual complexity rule: " + *facts.passwordComplexityFailure});
}

void CheckSectorSize(const CheckFacts& facts, std::vector<Finding>& findings) {
  const auto& sector = facts.databaseVolume.physicalSectorBytes;
  if (!sector || *sector <= kLargestSectorBytes) return;
  findings.push_back({.name = check::kSectorSize,
                      .weight = CheckWeight::Blocking,
                      .sentenceId = res::kCheckSectorSize,
                      .sentenceArgs = {facts.databaseVolume.root, Number(*sector)},
                      .detail = facts.databaseVolume.root + u": physical sector size " +
                                Number(*sector) + u" bytes, over " + Number(kLargestSectorBytes)});
}

}  // namespace

std::optional<std::uint64_t> ParseMegabytes(TextView text) {
  text = TrimBlanks(text);
  // Twelve digits are more MB than any disk holds, and cannot overflow.
  if (text.empty() || text.size() > 12) return std::nullopt;
  std::uint64_t value = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - u'0');
  }
  return value;
}

Text InstanceServiceName(TextView instance) {
  return u"MSSQL$" + Text(instance);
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
