#include "wizard/FinishedReport.h"

#include "dialogs/ReplaceTokens.h"
#include "wizard/HtmlText.h"
#include "wizard/ResourceStrings.h"

namespace kelvo {

namespace {

constexpr TextView kBreak = u"<BR>";

Text StepLines(const FailedStep& step, const StringSource& strings) {
  Text lines = Concat({u"- <b>", HtmlEscaped(step.name), u"</b>: ", HtmlEscaped(step.reason)});
  if (!step.ownReason.empty()) {
    lines += kBreak;
    lines += FillArguments(strings.Load(res::kSummaryReason),
                           {HtmlEscaped(step.ownReason), HtmlEscaped(step.ownReasonFile)});
  }
  return lines;
}

}  // namespace

FinishedReport MakeFinishedReport(const std::vector<FailedStep>& failed, const Text& logPath,
                                  const StringSource& strings) {
  if (failed.empty()) return {};
  FinishedReport report;
  report.html = strings.Load(res::kFinishedIncomplete);
  for (const FailedStep& step : failed) {
    report.html += kBreak;
    report.html += StepLines(step, strings);
  }
  report.html += kBreak;
  report.html += kBreak;
  report.html += strings.Load(res::kAskAtEnd);
  if (!logPath.empty()) {
    report.logLink = FillArguments(strings.Load(res::kLogLink), {HtmlEscaped(logPath)});
  }
  return report;
}

}  // namespace kelvo
