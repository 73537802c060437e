#pragma once
// The run log: one UTF-8 line per event, time-stamped, every password replaced by "********".
// A log that cannot be written is left out; nothing of the installation depends on it.
#include <vector>

#include "platform/RunLogFile.h"

namespace kelvo {

inline constexpr TextView kMaskedSecret = u"********";

// "KelvoInstall_<yyyyMMdd_HHmmss>.log".
Text DefaultLogName(const LocalTime& time);

// The log's path: the switch's, else the settings file's, else the default name in the folder
// for temporary files.
Text ChooseLogPath(const Text& fromSwitch, const Text& fromSettings, const Text& tempFolder,
                   const LocalTime& now);

// "yyyy-MM-dd HH:mm:ss".
Text TimeStamp(const LocalTime& time);

// What the log says first about the program and the machine.
struct LogHeader {
  Text programVersion;
  Text windows;  // version and bitness
  Text medium;   // the program's folder
  Text workingDirectory;
  std::vector<Text> arguments;
  std::vector<Text> settingsNotes;  // what the settings file held that was not taken
};

class RunLog;
void WriteLogHeader(RunLog& log, const LogHeader& header);

class RunLog {
 public:
  RunLog(LogFile& file, const Clock& clock) : file_(file), clock_(clock) {}

  // False when the file cannot be created: the log stays closed and Write does nothing.
  bool Open(const Text& path);
  // The path of the open log; empty when there is none.
  const Text& Path() const { return path_; }

  // From now on this text never reaches the file.
  void AddSecret(const Text& secret);
  // One entry; a line break in the text continues it on a line that starts with a tab.
  void Write(const Text& entry);

 private:
  LogFile& file_;
  const Clock& clock_;
  Text path_;
  std::vector<Text> secrets_;
};

}  // namespace kelvo
