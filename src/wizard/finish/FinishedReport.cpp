#include "wizard/finish/FinishedReport.h"

#include "dialogs/ReplaceTokens.h"
#include "wizard/pages/HtmlText.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

namespace {

constexpr TextView kBreak = u"<BR>";

// Run again for the failed step alone, where the other one went well.
int NextStepId(const FailedStep& step, bool onlyFailure) {
  if (!onlyFailure || !step.step) return res::kNextStepAgain;
  return *step.step == StepKind::SqlServer ? res::kNextStepSqlServerOnly
                                           : res::kNextStepProgramFilesOnly;
}

Text StepLines(const FailedStep& step, bool onlyFailure, const StringSource& strings) {
  Text lines = Concat({u"- <b>", HtmlEscaped(step.name), u"</b>: ", HtmlEscaped(step.reason)});
  if (!step.ownReason.empty()) {
    lines += kBreak;
    lines += FillArguments(strings.Load(res::kSummaryReason),
                           {HtmlEscaped(step.ownReason), HtmlEscaped(step.ownReasonFile)});
  } else if (step.ran && step.step == StepKind::SqlServer) {
    // No summary of this step was found: where the installer keeps them.
    lines += kBreak;
    lines += strings.Load(res::kSummaryPlace);
  }
  lines += kBreak;
  lines += strings.Load(NextStepId(step, onlyFailure));
  return lines;
}

}  // namespace

FinishedReport MakeFinishedReport(const RunOutcome& outcome, const Text& logPath,
                                  const StringSource& strings) {
  const std::vector<FailedStep>& failed = outcome.FailedSteps();
  if (failed.empty() && !outcome.RestartNeeded()) return {};
  FinishedReport report;
  if (failed.empty()) {
    report.html = strings.Load(res::kFinishedRestartNeeded);
  } else {
    report.html = strings.Load(res::kFinishedIncomplete);
    for (const FailedStep& step : failed) {
      report.html += kBreak;
      report.html += StepLines(step, failed.size() == 1, strings);
    }
    if (outcome.RestartNeeded()) {
      report.html += kBreak;
      report.html += kBreak;
      report.html += strings.Load(res::kRestartStillNeeded);
    }
    report.html += kBreak;
    report.html += kBreak;
    report.html += strings.Load(res::kAskAtEnd);
  }
  if (!logPath.empty()) {
    report.logLink = FillArguments(strings.Load(res::kLogLink), {HtmlEscaped(logPath)});
  }
  return report;
}

}  // namespace kelvo
