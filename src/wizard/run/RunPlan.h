#pragma once
// The installation run as data: which programs it starts, in which order, with which command
// lines. One pure function of the choices, the settings and the mode makes it, so what an
// administrator reads beforehand (/plan) is exactly what the run carries out.
#include <optional>
#include <vector>

#include "platform/Text.h"
#include "wizard/checks/SqlInstance.h"
#include "wizard/run/Settings.h"
#include "wizard/run/Switches.h"

namespace kelvo {

// The choices the pages make, as the start page's controls hold them when "Installieren" is
// pressed.
struct PlanChoices {
  bool programFiles = false;
  bool sqlServer = false;
  int serverVersion = 1;  // 0: 32-bit; anything else: 64-bit
  Text databasePath;      // absolute, as the database page left it
};

enum class StepKind { ProgramFiles, SqlServer };
// The steps by the names the saved run and the result file use, in the order of StepKind.
inline constexpr TextView kStepKindNames[] = {u"program-files", u"sql-server"};

// How a program's exit codes read.
enum class ExitCodeDialect {
  WindowsInstaller,  // 0, 3010 and 1641 as Windows Installer uses them
  SqlServerSetup,    // also the SQL installer's own restart codes
};

struct PlanStep {
  StepKind kind = StepKind::ProgramFiles;
  Text program;                       // full path
  Text folder;                        // working folder, full path
  Text parameters;                    // the command line after the program, for the run's mode
  Text maskedParameters;              // the same with every secret's value replaced by "********"
  std::vector<Text> requiredFolders;  // created before the step when missing
  ExitCodeDialect exitCodes = ExitCodeDialect::WindowsInstaller;
  // The program as the messages name it: relative to the medium.
  Text mediumName;
  bool doneBeforeRestart = false;  // a run saved for a restart has run it: not again
};

// The product's configuration program, started when the run is over: the first of the
// candidates that exists then (the setup program has only just put it there).
struct ConfigurationStep {
  std::vector<Text> candidates;  // full paths, in the order they are looked for
  Text parameters;
  Text maskedParameters;  // the password as "********"
};

// Where the configuration program is looked for below the Program Files folder, and with which
// login it starts.
ConfigurationStep ConfigurationOf(const Settings& settings, const Text& programFilesFolder);

// What the run does when a step asks for a restart and steps remain.
enum class RestartHandling {
  Ask,      // the operator chooses: restart now, go on, or stop and go on after a restart
  Exit,     // saved, ends with 3010; the run goes on after the restart
  Restart,  // saved, and the machine restarted (/forcerestart)
  GoOn,     // the run goes on without one (/skip=pending-restart)
};

struct RunPlan {
  RunMode mode = RunMode::Interactive;
  std::vector<PlanStep> steps;
  Text databaseFolder;  // where the database server's step puts its databases; empty: no step
  // The checks of the machine made before the database server's step: empty without it.
  std::vector<TextView> machineChecks;
  std::vector<TextView> skippedChecks;   // of them, those /skip names
  std::uint64_t minimumFreeSpaceMB = 0;  // on the system drive
  std::uint64_t minimumDataSpaceMB = 0;  // on the database folder's drive
  RestartHandling restart = RestartHandling::Ask;
  // A seal lies beside the program: the files the steps need are checked against it first.
  bool mediumSealed = false;
  // Started at the end: by "Beenden" in a run with a window, by /config=yes unattended.
  std::optional<ConfigurationStep> configuration;
  Text language;         // the interface language's box text
  Text languageRefused;  // the language asked for whose file could not be used; empty: none
};

// `options` gives the switches beyond the choices: /skip and /forcerestart.
RunPlan MakeRunPlan(const PlanChoices& choices, const Settings& settings, RunMode mode,
                    const Text& medium, const Switches& options = {});

// What a program's exit code means for the run.
enum class ExitReading {
  Success,
  RestartRequired,      // success; the changes take effect after a restart
  RestartInitiated,     // success, and the program has started the restart: nothing more may run
  AnotherInstallation,  // 1618: another installation is running; a deployment tool retries
  Cancelled,            // 1602: the user cancelled it
  Failure,
};

ExitReading ReadExitCode(std::uint32_t code, ExitCodeDialect dialect);

// Small codes read best in decimal; NTSTATUS-like codes are only recognisable in hex.
Text ExitCodeText(std::uint32_t code);

}  // namespace kelvo
