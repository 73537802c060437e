#include "wizard/Wizard.h"
#include "wizard/finish/FinishedReport.h"
#include "wizard/finish/SummaryChoice.h"
#include "wizard/finish/SummaryReason.h"

namespace kelvo {

void Wizard::TakeSetupSummary(FailedStep& failure, std::uint64_t started) {
  const auto chosen = ChosenSummary(services_.summaries.List(), started);
  const auto summary = chosen ? services_.summaries.Read(*chosen) : std::nullopt;
  if (!summary) {
    services_.log.Write(u"SQL Server setup summary: none written during the step");
    return;
  }
  const auto reason = SummaryReason(summary->head, summary->tail);
  services_.log.Write(Concat(
      {u"SQL Server setup summary: ", summary->path, u"\n",
       reason ? TextView(*reason) : u"(no exit message, error description or final result)"}));
  if (!reason) return;
  failure.ownReason = *reason;
  failure.ownReasonFile = summary->path;
}

void Wizard::ShowFinishedPage() {
  services_.view.ShowFinishedReport(
      MakeFinishedReport(outcome_, services_.log.Path(), services_.strings));
  outcome_.Finished();
  services_.view.ShowPage(Page::tsFertig);
}

}  // namespace kelvo
