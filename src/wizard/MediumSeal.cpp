#include "dialogs/ReplaceTokens.h"
#include "wizard/ResourceStrings.h"
#include "wizard/Wizard.h"
#include "wizard/medium/MediumCheck.h"

namespace kelvo {

namespace {

// A seal lists every file of the installers: a few thousand lines at most.
constexpr std::size_t kMaxSealBytes = 4 * 1024 * 1024;

}  // namespace

bool Wizard::CheckMediumSeal(const RunPlan& plan) {
  const Text sealPath = OnMedium(kSealFileName);
  if (!plan.mediumSealed) {
    s_.log.Write(Concat({u"Medium check: no ", kSealFileName, u"; the medium is not checked"}));
    return true;
  }
  const auto stop = [&](const Text& logLine, int textId, const std::vector<Text>& args) {
    s_.log.Write(u"Medium check: " + logLine);
    const Text message = s_.strings.Load(textId);
    outcome_.StepFailed({.name = s_.strings.Load(res::kStepMediumCheck),
                         .reason = FillArguments(message.substr(0, message.find(u"[LF]")), args)});
    s_.view.ProcessMessages();
    s_.dialogs.ShowMessageDlg(message, args, mtError, mbOK, 0);
    return false;
  };
  const FileBytes file = s_.mediumFiles.Read(sealPath, kMaxSealBytes);
  const ParsedSeal seal = ParseSeal(file.bytes);
  if (file.status != FileReadStatus::Ok || !seal.errors.empty() || seal.entries.empty()) {
    Text reason = file.status == FileReadStatus::TooLarge ? Text(u"the file is too large")
                  : file.status != FileReadStatus::Ok     ? file.error
                  : seal.errors.empty()                   ? Text(u"it lists no file")
                                                          : seal.errors.front();
    return stop(Concat({kSealFileName, u" cannot be used (", reason, u")"}), res::kMediumSealBroken,
                {Text(kSealFileName), reason});
  }
  std::vector<Text> folders;
  for (const PlanStep& step : plan.steps)
    folders.push_back(step.mediumName.substr(0, step.mediumName.find(u'\\')));
  const std::vector<SealEntry> needed = EntriesForFolders(seal.entries, folders);
  s_.view.ShowRunStep(s_.strings.Load(res::kProgressMediumCheck), s_.strings.Load(res::kElapsed));
  s_.view.ProcessMessages();
  const auto finding =
      CheckMedium(s_.mediumFiles, s_.medium, needed, [this] { s_.view.ProcessMessages(); });
  if (!finding) {
    s_.log.Write(Concat({u"Medium check: ", DecimalText(static_cast<std::int64_t>(needed.size())),
                         u" files match ", kSealFileName}));
    return true;
  }
  if (finding->kind == MediumFinding::Kind::Missing) {
    return stop(Concat({finding->path, u" missing or unreadable (", finding->detail, u")"}),
                res::kMediumFileMissing, {finding->path});
  }
  return stop(Concat({finding->path, u" changed (", finding->detail, u")"}),
              res::kMediumFileChanged, {finding->path, Text(kSealFileName)});
}

bool Wizard::SealMedium() {
  SystemError error;
  const std::vector<SealEntry> entries = SealOf(
      s_.mediumFiles, s_.medium, [] {}, error);
  if (error) {
    s_.log.Write(Concat({u"Seal: not written, a file cannot be read (", error.Describe(), u")"}));
    return false;
  }
  const Text path = OnMedium(kSealFileName);
  error = s_.mediumFiles.Write(path, SealText(entries));
  if (error) {
    s_.log.Write(Concat({u"Seal: ", path, u" cannot be written (", error.Describe(), u")"}));
    return false;
  }
  s_.log.Write(Concat({u"Seal: ", path, u" written, ",
                       DecimalText(static_cast<std::int64_t>(entries.size())), u" files"}));
  return true;
}

}  // namespace kelvo
