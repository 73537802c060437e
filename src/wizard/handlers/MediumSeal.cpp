/*
 * Checks that the installation medium still matches its seal file before the planned steps run,
 * and writes that seal. CheckMediumSeal reads and parses the seal and gathers the programs of the
 * steps not yet done, plus the settings file when a digest was recorded for it. It hands these to
 * CheckMedium. Every failure goes through one path that logs, records a failed step and shows an
 * error dialog. SealMedium lists the medium's files through SealOf and writes them out as the
 * seal.
 */
#include <algorithm>

#include "dialogs/ReplaceTokens.h"
#include "wizard/Wizard.h"
#include "wizard/medium/MediumCheck.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

namespace {

// A seal lists every file of the installers: a few thousand lines at most.
constexpr std::size_t kMaxSealBytes = 4 * 1024 * 1024;

}  // namespace

// Returns true when there is nothing to check or every file matches, and false after a failure has
// been logged, recorded and shown. heldPrograms_ is emptied first, so only a successful check
// fills it.
bool Wizard::CheckMediumSeal(const RunPlan& plan) {
  heldPrograms_.clear();
  const Text sealPath = OnMedium(kSealFileName);
  // An unsealed plan passes without reading anything.
  if (!plan.mediumSealed) {
    services_.log.Write(
        Concat({u"Medium check: no ", kSealFileName, u"; the medium is not checked"}));
    return true;
  }
  // The step failure's reason is the message text before the first "[LF]" marker, with its
  // arguments filled in, while the dialog shows the whole text. A message without the marker gives
  // its whole text both times, since find returns npos.
  const auto stop = [&](const Text& logLine, int textId, const std::vector<Text>& args) {
    services_.log.Write(u"Medium check: " + logLine);
    const Text message = services_.strings.Load(textId);
    outcome_.StepFailed({.name = services_.strings.Load(res::kStepMediumCheck),
                         .reason = FillArguments(message.substr(0, message.find(u"[LF]")), args)});
    services_.view.ProcessMessages();
    services_.dialogs.ShowMessageDlg(message, args, mtError, mbOK, 0);
    return false;
  };
  // Reading is capped at kMaxSealBytes, and a larger seal comes back as TooLarge instead of being
  // read.
  const FileBytes file = services_.mediumFiles.Read(sealPath, kMaxSealBytes);
  const ParsedSeal seal = ParseSeal(file.bytes);
  // A seal that names nothing of this medium (written one folder up) checks nothing.
  const bool namesTheMedium = std::any_of(
      seal.entries.begin(), seal.entries.end(),
      [this](const SealEntry& entry) { return services_.files.FileExists(OnMedium(entry.path)); });
  if (file.status != FileReadStatus::Ok || !seal.errors.empty() || !namesTheMedium) {
    // The first problem found gives the reason, in this order: size, any other read error, the
    // first parse error, no entries, then no entry on the medium. For example, a file that reads
    // and parses but holds no lines gives "it lists no file".
    Text reason = file.status == FileReadStatus::TooLarge ? Text(u"the file is too large")
                  : file.status != FileReadStatus::Ok     ? file.error
                  : !seal.errors.empty()                  ? seal.errors.front()
                  : seal.entries.empty()                  ? Text(u"it lists no file")
                                         : Text(u"none of its lines names a file of the medium");
    return stop(Concat({kSealFileName, u" cannot be used (", reason, u")"}), res::kMediumSealBroken,
                {Text(kSealFileName), reason});
  }
  MediumCheckRequest request;
  request.seal = seal.entries;
  for (const PlanStep& step : plan.steps) {
    // Steps already done are left out, so their programs are not checked.
    if (Done(step.kind)) continue;
    // The folder is the part before the first backslash; a name without one is taken whole, since
    // find gives npos.
    request.stepFolders.push_back(step.mediumName.substr(0, step.mediumName.find(u'\\')));
    request.programs.push_back(step.mediumName);
  }
  // The settings shape the command lines: a sealed medium takes none that are not sealed.
  const auto settingsReads = services_.reads.DigestsOf(OnMedium(kSettingsFileName));
  if (std::any_of(settingsReads.begin(), settingsReads.end(),
                  [](const Text& digest) { return !digest.empty(); })) {
    request.mustBeSealed.push_back(Text(kSettingsFileName));
  }
  services_.view.ShowRunStep(services_.strings.Load(res::kProgressMediumCheck),
                             services_.strings.Load(res::kElapsed));
  services_.view.ProcessMessages();
  // The callback keeps the window responding while files are checked.
  MediumCheck check = CheckMedium(services_.mediumFiles, services_.medium, request, services_.reads,
                                  [this] { services_.view.ProcessMessages(); });
  if (!check.finding) {
    services_.log.Write(
        Concat({u"Medium check: ", DecimalText(static_cast<std::int64_t>(check.checked)),
                u" files match ", kSealFileName}));
    heldPrograms_ = std::move(check.held);
    return true;
  }
  const MediumFinding& finding = *check.finding;
  switch (finding.kind) {
    case MediumFinding::Kind::Missing:
      return stop(Concat({finding.path, u" missing or unreadable (", finding.detail, u")"}),
                  res::kMediumFileMissing, {finding.path});
    case MediumFinding::Kind::NotSealed:
      return stop(Concat({finding.path, u" is not in ", kSealFileName,
                          u"; seal the medium again with KelvoInstall.exe /seal"}),
                  res::kMediumFileNotSealed, {finding.path, Text(kSealFileName)});
    // Differs leaves the switch and is reported after it.
    case MediumFinding::Kind::Differs:
      break;
  }
  return stop(Concat({finding.path, u" changed (", finding.detail, u")"}), res::kMediumFileChanged,
              {finding.path, Text(kSealFileName)});
}

// A read error while listing files returns before anything is written, so an existing seal file is
// left untouched.
bool Wizard::SealMedium() {
  SystemError error;
  // The empty callback means nothing is pumped while the files are read.
  const std::vector<SealEntry> entries = SealOf(
      services_.mediumFiles, services_.medium, [] {}, error);
  if (error) {
    services_.log.Write(
        Concat({u"Seal: not written, a file cannot be read (", error.Describe(), u")"}));
    return false;
  }
  const Text path = OnMedium(kSealFileName);
  error = services_.mediumFiles.Write(path, SealText(entries));
  if (error) {
    services_.log.Write(Concat({u"Seal: ", path, u" cannot be written (", error.Describe(), u")"}));
    return false;
  }
  services_.log.Write(Concat({u"Seal: ", path, u" written, ",
                              DecimalText(static_cast<std::int64_t>(entries.size())), u" files"}));
  return true;
}

}  // namespace kelvo
