#pragma once
// A medium with both installers' stand-ins, the wizard started on it with switches, and what
// the run left behind: the stand-ins' records and the run log.
#include <string>

#include "support/Medium.h"
#include "support/StubLog.h"
#include "support/WizardProcess.h"

namespace kelvo::test {

// The medium with Setup\Setup.exe and both SQL installers.
void AddInstallers(const Medium& medium);

// A folder beside the medium for what a run writes outside it (/result=): `%M%-out` in the
// arguments. Removed with its files at the end.
class OutFolder {
 public:
  explicit OutFolder(const Medium& medium) : path_(medium.Path() + u"-out") {
    CreateFolders(path_);
  }
  ~OutFolder() { RemoveTree(path_); }
  OutFolder(const OutFolder&) = delete;
  OutFolder& operator=(const OutFolder&) = delete;
  Text operator/(TextView name) const { return path_ + u"\\" + Text(name); }

 private:
  Text path_;
};

// Starts the wizard with the arguments and the stand-ins' log; `%M%` in the arguments stands
// for the medium's path.
class SwitchedRun {
 public:
  SwitchedRun(const Medium& medium, const Text& arguments, const Environment& environment = {});

  WizardProcess& Wizard() { return wizard_; }
  std::vector<StubRecord> Log() const { return ReadStubLog(stubLog_); }
  // Waits for the end and returns the exit code; `shown` gets the class of each visible window
  // of the process seen meanwhile.
  DWORD WaitForEnd(std::vector<std::wstring>* shown = nullptr);

 private:
  Text stubLog_;
  WizardProcess wizard_;
};

}  // namespace kelvo::test
