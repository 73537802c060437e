#pragma once
// The finished page and the folders below Program Files where "Beenden" looks for the
// configuration program.
#include <vector>

#include "support/Medium.h"
#include "support/StubLog.h"
#include "support/WizardProcess.h"

namespace kelvo::test {

// Takes <Program Files>\Brenholt for the test: an existing one is moved aside and put back,
// with what the test made removed, when the object goes.
class BrenholtFolder {
 public:
  BrenholtFolder();
  ~BrenholtFolder();
  BrenholtFolder(const BrenholtFolder&) = delete;
  BrenholtFolder& operator=(const BrenholtFolder&) = delete;

  // <Program Files>\Brenholt\<product>
  Text ProductFolder(TextView product) const;
  // Puts the stub there as KelvoConfig.exe.
  void AddProgram(TextView product) const;
  // Makes a directory named KelvoConfig.exe there.
  void AddDirectoryNamedLikeTheProgram(TextView product) const;

 private:
  Text path_;
  Text saved_;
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
