/*
 * Turns the pages' choices, the settings, the mode and the switches into a RunPlan, and reads the
 * exit codes its steps end with. Setup's step comes before the database server's step, and Step
 * builds both from the medium's folder. Only the database server's step brings the machine checks
 * and the space minimums. Each database command line is built twice by the same function, once
 * with the secret and once with kMaskedSecret, so the two differ only in that value.
 */
#include "wizard/run/RunPlan.h"

#include "wizard/checks/CheckRules.h"
#include "wizard/run/CommandLine.h"
#include "wizard/run/RunLog.h"
#include "wizard/run/RunOutcome.h"

namespace kelvo {

namespace {

// The SQL installer documents its restart requests as 0x8XXX0BC2 (0x84BE0BC2 the common one):
// an error severity, its own facility, 3010 in the low word. A crash code (0xC...) or any other
// high part that happens to end in 0BC2 stays a failure.
constexpr std::uint32_t kSqlRestartMask = 0xF000FFFF;
// 3010 is 0xBC2, so the form is 0x80000BC2. The code 0x84BE0BC2 masks to 0x80000BC2 and matches,
// while 0xC0000BC2 keeps its 0xC nibble and does not.
constexpr std::uint32_t kSqlRestartForm = 0x80000000 | kInstallerRestartRequired;

const Text& SetupArguments(const Settings& settings, RunMode mode) {
  // A reference is returned, so the interactive mode's empty text must outlive the call.
  static const Text none;
  switch (mode) {
    case RunMode::Quiet:
      return settings.setupQuietArguments;
    case RunMode::Passive:
      return settings.setupPassiveArguments;
    case RunMode::Interactive:
      break;
  }
  return none;
}

PlanStep Step(StepKind kind, const Text& medium, TextView folder, TextView file) {
  PlanStep step;
  step.kind = kind;
  // With medium C:\M, folder Setup and file Setup.exe, this gives folder C:\M\Setup, program
  // C:\M\Setup\Setup.exe and mediumName Setup\Setup.exe.
  step.folder = Concat({medium, u"\\", folder});
  step.program = Concat({step.folder, u"\\", file});
  step.mediumName = Concat({folder, u"\\", file});
  return step;
}

RestartHandling RestartHandlingFor(RunMode mode, const Switches& options) {
  // Skipping the pending-restart check wins over every mode. A quiet or passive run restarts only
  // when forceRestart is set.
  if (options.Skips(check::kPendingRestart)) return RestartHandling::GoOn;
  if (mode == RunMode::Interactive) return RestartHandling::Ask;
  return options.forceRestart ? RestartHandling::Restart : RestartHandling::Exit;
}

}  // namespace

ConfigurationStep ConfigurationOf(const Settings& settings, const Text& programFilesFolder) {
  ConfigurationStep step;
  for (const TextView product : {u"Kelvo", u"Tarvok", u"Quendo"}) {
    step.candidates.push_back(
        Concat({programFilesFolder, u"\\Brenholt\\", product, u"\\KelvoConfig.exe"}));
  }
  step.parameters = ConfigurationCommandLine(settings.configUser, settings.configPassword);
  step.maskedParameters = ConfigurationCommandLine(settings.configUser, Text(kMaskedSecret));
  return step;
}

RunPlan MakeRunPlan(const PlanChoices& choices, const Settings& settings, RunMode mode,
                    const Text& medium, const Switches& options) {
  RunPlan plan;
  plan.mode = mode;
  plan.restart = RestartHandlingFor(mode, options);
  if (choices.programFiles) {
    PlanStep setup = Step(StepKind::ProgramFiles, medium, u"Setup", u"Setup.exe");
    // The administrator's own switches for the product's installer technology; no secret.
    setup.parameters = SetupArguments(settings, mode);
    setup.maskedParameters = setup.parameters;
    plan.steps.push_back(std::move(setup));
  }
  if (choices.sqlServer) {
    // Only 0 selects the 32-bit installer; the default 1 and any other value select the 64-bit
    // one.
    const bool x86 = choices.serverVersion == 0;
    PlanStep sql = Step(StepKind::SqlServer, medium, x86 ? u"SqlExpress" : u"SqlExpressX64",
                        x86 ? u"SQLEXPR_x86_DEU.exe" : u"SQLEXPR_x64_DEU.exe");
    sql.parameters = SqlServerCommandLine(choices.databasePath, settings.saPassword, mode);
    sql.maskedParameters = SqlServerCommandLine(choices.databasePath, Text(kMaskedSecret), mode);
    // An empty path adds no folder to create, and databaseFolder stays empty as well.
    if (!choices.databasePath.empty()) sql.requiredFolders.push_back(choices.databasePath);
    sql.exitCodes = ExitCodeDialect::SqlServerSetup;
    plan.databaseFolder = choices.databasePath;
    // A skipped check stays in machineChecks and is also listed in skippedChecks.
    for (const TextView name : kCheckNames) {
      plan.machineChecks.push_back(name);
      if (options.Skips(name)) plan.skippedChecks.push_back(name);
    }
    // When ParseMegabytes gives no value, the default minimum is used.
    plan.minimumFreeSpaceMB =
        ParseMegabytes(settings.minimumFreeSpaceMB).value_or(kDefaultMinimumFreeSpaceMB);
    plan.minimumDataSpaceMB =
        ParseMegabytes(settings.minimumDataSpaceMB).value_or(kDefaultMinimumDataSpaceMB);
    plan.steps.push_back(std::move(sql));
  }
  return plan;
}

ExitReading ReadExitCode(std::uint32_t code, ExitCodeDialect dialect) {
  // The exact installer codes read the same in both dialects. Only codes none of them matches are
  // tried against the SQL restart form, and everything else, 1603 included, is a failure.
  switch (code) {
    case 0:
      return ExitReading::Success;
    case kInstallerRestartRequired:
      return ExitReading::RestartRequired;
    case kInstallerRestartInitiated:
      return ExitReading::RestartInitiated;
    case kInstallerAlreadyRunning:
      return ExitReading::AnotherInstallation;
    case kInstallerUserExit:
      return ExitReading::Cancelled;
    default:
      break;
  }
  if (dialect == ExitCodeDialect::SqlServerSetup && (code & kSqlRestartMask) == kSqlRestartForm) {
    return ExitReading::RestartRequired;
  }
  return ExitReading::Failure;
}

Text ExitCodeText(std::uint32_t code) {
  // Codes below 0x10000 are decimal, so 1603 gives "1603". Larger ones are eight uppercase hex
  // digits with leading zeros: 0x10000 gives "0x00010000" and 0x84BE0BC2 gives "0x84BE0BC2".
  if (code < 0x10000) return DecimalText(code);
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  Text text = u"0x";
  for (int shift = 28; shift >= 0; shift -= 4) text.push_back(kDigits[(code >> shift) & 0xFu]);
  return text;
}

}  // namespace kelvo
