#pragma once
// The program's command-line switches, as administrators know them from the standard installers:
// names without regard to case, "/" or "-" before them, values after "=".
#include <optional>
#include <vector>

#include "platform/Text.h"

namespace kelvo {

enum class RunMode { Interactive, Passive, Quiet };
enum class SqlChoice { X64, X86, None };
enum class LogFormat { Plain, CmTrace };

struct Switches {
  RunMode mode = RunMode::Interactive;
  bool help = false;
  Text language;                   // /lang=: a language file's extension; empty: as today
  SqlChoice sql = SqlChoice::X64;  // /sql=: the page's start value unless given
  bool sqlGiven = false;
  Text dataFolder;                     // /datadir=
  bool programFiles = true;            // /program=no clears it
  bool startConfiguration = false;     // /config=yes
  Text logFile;                        // /log=
  std::optional<LogFormat> logFormat;  // /logformat=plain|cmtrace; none: the settings' or plain
  Text resultFile;                     // /result=: the run's outcome as JSON
  bool plan = false;                   // /plan: write what the run would do, do nothing
  Text planFile;                       // /plan=<file>; empty: standard output
  bool seal = false;                   // /seal: write the medium's seal beside the program
  std::vector<Text> skip;              // /skip=: checks whose findings do not stop the run
  bool forceRestart = false;           // /forcerestart: an unattended run may restart the machine
  bool resume = false;                 // /resume: go on with the run saved for a restart

  bool Skips(TextView check) const;

  bool Unattended() const { return mode != RunMode::Interactive; }
};

// The switch that chooses the mode: "/quiet", "/passive"; empty for the interactive one.
Text ModeSwitch(RunMode mode);

struct ParsedSwitches {
  Switches switches;
  // Empty when every argument was understood; otherwise the offending argument.
  Text badArgument;
  // Some argument asks for a run without windows, also in a spelling the program does not take
  // (/quiet:yes, //quiet, another installer's /S or /qn): nobody may be left to close a box.
  bool noWindowAsked = false;
};

// Reads the arguments after the program's name, already split by the usual argument rules.
ParsedSwitches ParseSwitches(const std::vector<Text>& arguments);

}  // namespace kelvo
