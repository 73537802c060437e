#include "wizard/FinishedReport.h"
#include "wizard/SummaryChoice.h"
#include "wizard/SummaryReason.h"
#include "wizard/Wizard.h"

namespace kelvo {

void Wizard::TakeSetupSummary(FailedStep& failure, std::uint64_t started) {
  const auto chosen = ChosenSummary(s_.summaries.List(), started);
  const auto summary = chosen ? s_.summaries.Read(*chosen) : std::nullopt;
  if (!summary) {
    s_.log.Write(u"SQL Server setup summary: none written during the step");
    return;
  }
  const auto reason = SummaryReason(summary->head, summary->tail);
  s_.log.Write(Concat(
      {u"SQL Server setup summary: ", summary->path, u"\n",
       reason ? TextView(*reason) : u"(no exit message, error description or final result)"}));
  if (!reason) return;
  failure.ownReason = *reason;
  failure.ownReasonFile = summary->path;
}

void Wizard::ShowFinishedPage() {
  s_.view.ShowFinishedReport(MakeFinishedReport(outcome_, s_.log.Path(), s_.strings));
  outcome_.Finished();
  s_.view.ShowPage(Page::tsFertig);
}

}  // namespace kelvo
