#pragma once
// Brings a wizard on a prepared medium to its start page, as the operator would, and reads
// what the installers' stand-ins recorded.
#include <optional>
#include <vector>

#include "support/Medium.h"
#include "support/SeenBox.h"
#include "support/StubLog.h"
#include "support/WizardProcess.h"

namespace kelvo::test {

struct SqlChoice {
  bool x86 = false;
  Text databasePath;  // typed as is; the folder is made beforehand so no question comes up
};

struct RunChoices {
  bool programFiles = true;
  std::optional<SqlChoice> sql;  // empty: "SQL-Server nicht installieren!" when offered
};

// A medium with its stub log and the wizard on it; `environment` adds stub settings, `startIn`
// is the wizard's working directory (empty: the medium).
class InstallRun {
 public:
  explicit InstallRun(const Medium& medium, const Environment& environment = {},
                      const Text& startIn = {});

  WizardProcess& Wizard() { return wizard_; }
  // Walks from the welcome page to the start page with these choices.
  void ToStartPage(const RunChoices& choices);
  // Presses "Installieren", answers each box the run shows with "OK" (or, where it has one, the
  // button captioned `choice`) and returns them in order once the run has ended.
  std::vector<SeenBox> Install(const std::wstring& choice = {});
  std::vector<StubRecord> Log() const { return ReadStubLog(log_); }

 private:
  Text log_;
  WizardProcess wizard_;
};

// The stub log file of a medium.
Text StubLogOf(const Medium& medium);

}  // namespace kelvo::test
