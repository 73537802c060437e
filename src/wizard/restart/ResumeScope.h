#pragma once
// Where a run that waits for a restart keeps its state, and what brings it back.
namespace kelvo {

enum class ResumeScope {
  // The operator's own hive, and an entry there that the operator's next logon runs.
  Operator,
  // The machine's hive, and an entry there that the next administrator's logon runs: it starts
  // the wizard's copy in a folder only administrators may write.
  Machine,
  // The machine's hive and no entry: the system's own account has no logon; the deployment
  // tool's next start of the same command goes on.
  MachineWithoutEntry,
};

// An unattended run with an administrator's full rights is a deployment tool's or a script's:
// the next start may come from another account, so the state belongs to the machine.
// Interactive runs stay with the operator who answered the pages.
ResumeScope ResumeScopeFor(bool asSystem, bool elevated, bool unattended);

}  // namespace kelvo
