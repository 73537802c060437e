#include <algorithm>

#include "dialogs/ReplaceTokens.h"
#include "wizard/Wizard.h"
#include "wizard/checks/PasswordRule.h"
#include "wizard/handlers/TaskButtonIds.h"
#include "wizard/medium/Seal.h"
#include "wizard/restart/RestartRule.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

namespace {

// The account the SA password is for, as the password rules know it.
constexpr TextView kSaAccount = u"sa";

Text Sentence(const Finding& finding, const StringSource& strings) {
  std::vector<Text> args = finding.sentenceArgs;
  if (!finding.phraseIds.empty()) {
    Text phrases;
    for (const int id : finding.phraseIds) {
      phrases += Concat({phrases.empty() ? u"" : u", ", strings.Load(id)});
    }
    args.push_back(phrases);
  }
  return FillArguments(strings.Load(finding.sentenceId), args);
}

}  // namespace

CheckFacts Wizard::GatherCheckFacts(const RunPlan& plan) {
  CheckFacts facts;
  facts.pendingRestart = services_.machine.PendingRestartReasons();
  facts.systemVolume = services_.machine.Volume(services_.machine.SystemDrive());
  facts.databaseFolder = plan.databaseFolder;
  if (!plan.databaseFolder.empty()) {
    facts.databaseVolume = services_.machine.Volume(plan.databaseFolder);
    facts.folder = services_.machine.Folder(plan.databaseFolder);
  }
  facts.instanceRegistered = services_.system.SqlServerInstanceRegistered(Text(kSqlInstance));
  facts.instanceServiceExists = services_.machine.ServiceExists(InstanceServiceName(kSqlInstance));
  const Text& password = services_.settings.saPassword;
  facts.passwordPolicy = services_.machine.ValidatePassword(Text(kSaAccount), password);
  facts.passwordComplexityFailure = ComplexityFailure(password, kSaAccount);
  facts.passwordOrigin =
      services_.settings.FromFile(&Settings::saPassword) ? u"from KelvoInstall.ini" : u"built-in";
  facts.minimumFreeSpaceMB = plan.minimumFreeSpaceMB;
  facts.minimumDataSpaceMB = plan.minimumDataSpaceMB;
  const struct {
    TextView key;
    const Text& value;
    std::uint64_t used;
  } figures[] = {
      {u"MinimumFreeSpaceMB", services_.settings.minimumFreeSpaceMB, plan.minimumFreeSpaceMB},
      {u"MinimumDataSpaceMB", services_.settings.minimumDataSpaceMB, plan.minimumDataSpaceMB},
  };
  for (const auto& figure : figures) {
    if (figure.value.empty() || ParseMegabytes(figure.value)) continue;
    services_.log.Write(Concat({u"Settings file: [Checks] ", figure.key, u"=", figure.value,
                                u" is no number of MB; ",
                                DecimalText(static_cast<std::int64_t>(figure.used)), u" is used"}));
  }
  return facts;
}

std::vector<Finding> Wizard::FindingsNotSkipped(std::vector<Finding> findings) {
  std::vector<Finding> kept;
  for (Finding& finding : findings) {
    const bool skipped = options_.Skips(finding.name);
    const TextView weight = skipped                                   ? u"skipped"
                            : finding.weight == CheckWeight::Blocking ? u"blocking"
                                                                      : u"warning";
    services_.log.Write(Concat({u"Check: ", finding.name, u": ", finding.detail, u" (", weight,
                                skipped ? u": /skip)" : u")"}),
                        !skipped && finding.weight == CheckWeight::Blocking ? LogSeverity::Error
                                                                            : LogSeverity::Warning);
    result_.checks.push_back({.name = finding.name, .weight = weight, .detail = finding.detail});
    if (!skipped) kept.push_back(std::move(finding));
  }
  return kept;
}

std::optional<Wizard::RunEnd> Wizard::CheckBeforeRun(const RunPlan& plan, bool serverSkipped) {
  pendingRestart_.clear();
  if (serverSkipped || !ServerStepAhead(plan)) return std::nullopt;
  CheckFacts facts = GatherCheckFacts(plan);
  if (const Text note = UnansweredPasswordNote(facts); !note.empty()) {
    services_.log.Write(Concat({u"Check: ", check::kSaPassword, u": ", note, u" (noted only)"}));
  }
  if (!restartOwed_.empty()) facts.pendingRestart.push_back(restartOwed_);
  pendingRestart_ = facts.pendingRestart;
  std::vector<Finding> findings = FindingsNotSkipped(EvaluateChecks(facts));
  const bool restartPending = HasFinding(findings, check::kPendingRestart);
  // Gone on without the restart it waits for: the exit code still asks for it.
  if (!restartOwed_.empty() && !restartPending) outcome_.RestartAsked();
  const bool restartHelps = RestartWorthTrying(pendingRestart_, restartedFor_);
  if (restartPending && !restartHelps) {
    services_.log.Write(Concat({u"Restart: still pending after the wizard's own restart: ",
                                Joined(SurvivedRestart(pendingRestart_, restartedFor_), u"; "),
                                u"; the wizard does not restart for it again"}));
  }
  if (findings.empty()) {
    services_.log.Write(u"Checks: nothing stands in the database server's way");
    return std::nullopt;
  }
  SortBlockingFirst(findings);
  if (mode_ == RunMode::Interactive) {
    switch (AskAboutFindings(findings, restartHelps)) {
      case FindingsAnswer::GoOn:
        services_.log.Write(u"Checks: the operator goes on despite the warnings");
        return std::nullopt;
      case FindingsAnswer::Restart:
        PauseForRestart(true);
        return RunEnd::SavedForRestart;
      case FindingsAnswer::Back:
        break;
    }
    services_.log.Write(u"Checks: the operator went back; nothing was run");
    return RunEnd::NothingRan;
  }
  if (!AnyBlocking(findings)) return std::nullopt;
  const bool onlyRestart =
      std::all_of(findings.begin(), findings.end(), [](const Finding& finding) {
        return finding.weight != CheckWeight::Blocking || finding.name == check::kPendingRestart;
      });
  if (onlyRestart && options_.forceRestart && restartHelps) {
    PauseForRestart(true);
    return RunEnd::SavedForRestart;
  }
  services_.log.Write(u"Checks: a blocking finding stops the run; nothing was run");
  if (onlyRestart) {
    outcome_.StoppedWith(exit_code::kNoActionRestart);
  } else {
    outcome_.FailedBeforeRun();
  }
  return RunEnd::NothingRan;
}

Wizard::FindingsAnswer Wizard::AskAboutFindings(const std::vector<Finding>& findings,
                                                bool restartOffered) {
  const bool blocking = AnyBlocking(findings);
  Text content;
  Text details;
  CheckWeight group = CheckWeight::Warning;
  bool first = true;
  for (const Finding& finding : findings) {
    if (first || finding.weight != group) {
      group = finding.weight;
      content +=
          Concat({first ? u"" : u"\n\n",
                  services_.strings.Load(group == CheckWeight::Blocking ? res::kChecksBlocking
                                                                        : res::kChecksWarnings)});
      first = false;
    }
    content += Concat({u"\n\u2022 ", Sentence(finding, services_.strings)});
    // The advice to edit KelvoInstall.ini: on a sealed medium the seal must follow the edit.
    if (finding.name == check::kSaPassword && services_.files.FileExists(OnMedium(kSealFileName))) {
      content += Concat({u" ", services_.strings.Load(res::kSealAgainAfterEdit)});
    }
    details += Concat({details.empty() ? u"" : u"\n", finding.name, u": ", finding.detail});
  }
  if (blocking) content += Concat({u"\n\n", services_.strings.Load(res::kChecksFixFirst)});
  std::vector<DialogButton> buttons;
  if (restartOffered && HasFinding(findings, check::kPendingRestart)) {
    buttons.push_back({services_.strings.Load(res::kChecksRestart), task_button::kFindingsRestart});
  }
  if (!blocking)
    buttons.push_back({services_.strings.Load(res::kChecksGoOn), task_button::kFindingsGoOn});
  buttons.push_back({services_.strings.Load(res::kChecksBack), task_button::kFindingsBack});
  services_.view.ProcessMessages();
  // Enter goes back: going on past a finding or restarting is never a key press away.
  const int answer =
      services_.dialogs.ShowTaskChoice(services_.strings.Load(res::kChecksInstruction), content,
                                       details, blocking ? tiError : tiWarning, buttons,
                                       task_button::kFindingsBack, task_button::kFindingsBack);
  if (answer == task_button::kFindingsRestart) return FindingsAnswer::Restart;
  return answer == task_button::kFindingsGoOn ? FindingsAnswer::GoOn : FindingsAnswer::Back;
}

}  // namespace kelvo
