#include "wizard/finish/FailureReasons.h"

#include "dialogs/ReplaceTokens.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

namespace {

int MeaningOf(ExitReading reading, ExitCodeDialect dialect) {
  switch (reading) {
    case ExitReading::AnotherInstallation:
      return res::kMeaningAnotherInstallation;
    case ExitReading::Cancelled:
      return res::kMeaningCancelled;
    default:
      break;
  }
  // Its summary says which setting it refused or why nothing was installed.
  return dialect == ExitCodeDialect::SqlServerSetup ? res::kMeaningSeeSummary
                                                    : res::kMeaningFailure;
}

}  // namespace

Text ExitReason(std::uint32_t code, ExitCodeDialect dialect, const StringSource& strings) {
  return FillArguments(
      strings.Load(res::kReasonExitCode),
      {ExitCodeText(code), strings.Load(MeaningOf(ReadExitCode(code, dialect), dialect))});
}

Text MissingReason(const PlanStep& step, const StringSource& strings) {
  return FillArguments(strings.Load(res::kReasonMissing), {step.mediumName});
}

Text NotStartedReason(const Text& why, const StringSource& strings) {
  return FillArguments(strings.Load(res::kReasonNotStarted), {why});
}

Text ErrorReason(const SystemError& error, const StringSource& strings) {
  return Concat({FillArguments(strings.Load(res::kReasonError), {DecimalText(error.code)}),
                 error.message.empty() ? u"" : u" (", error.message,
                 error.message.empty() ? u"" : u")"});
}

}  // namespace kelvo
