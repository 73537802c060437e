#pragma once
// The finished page and the folders below Program Files where "Beenden" looks for the
// configuration program.
#include <vector>

#include "support/BorrowedFolder.h"
#include "support/Medium.h"
#include "support/StubLog.h"
#include "support/WizardProcess.h"

namespace kelvo::test {

// <Program Files>\Brenholt, borrowed for the test.
class BrenholtFolder {
 public:
  BrenholtFolder();

  // <Program Files>\Brenholt\<product>
  Text ProductFolder(TextView product) const;
  // Puts the stub there as KelvoConfig.exe.
  void AddProgram(TextView product) const;
  // Makes a directory named KelvoConfig.exe there.
  void AddDirectoryNamedLikeTheProgram(TextView product) const;

 private:
  BorrowedFolder folder_;
};

// The wizard on an empty medium, brought to its finished page without starting anything.
class FinishedWizard {
 public:
  explicit FinishedWizard(const Medium& medium);

  WizardProcess& Wizard() { return wizard_; }
  std::vector<StubRecord> Log() const { return ReadStubLog(log_); }

 private:
  Text log_;
  WizardProcess wizard_;
};

}  // namespace kelvo::test
