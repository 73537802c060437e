#pragma once
// The run log: one UTF-8 line per event, time-stamped. Secrets never reach it: where a
// command line holds one, the line is logged with the value replaced by "********".
// A log that cannot be written where asked is written to the default place, with a note.
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RunLogFile.h"
#include "wizard/run/CmTraceFormat.h"

namespace kelvo {

inline constexpr TextView kMaskedSecret = u"********";

// "KelvoInstall_<yyyyMMdd_HHmmss>.log".
Text DefaultLogName(const LocalTime& time);

// Where the log is asked for and where it goes when that place fails.
struct LogPlace {
  Text asked;          // the switch's path, else the settings file's (variables expanded)
  Text defaultFolder;  // the folder for temporary files
  Text medium;         // the program's folder: its files are never overwritten by the log
};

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

  // Opens the asked file, else a new file of the default name in the default folder; what went
  // wrong with the asked one is the log's first entry. False when no file could be made: the
  // log stays closed and Write does nothing.
  bool Open(const LogPlace& place, const FileSystem& files);
  // The path of the open log; empty when there is none.
  const Text& Path() const { return path_; }

  // Plain lines, or CMTrace's, whose lines name this thread.
  void SetFormat(LogFormat format, std::uint32_t thread) {
    format_ = format;
    thread_ = thread;
  }
  // One entry; in the plain format a line break in the text continues it on a line that starts
  // with a tab. The severity shows in the CMTrace format only.
  void Write(const Text& entry, LogSeverity severity = LogSeverity::Info);

 private:
  LogFile& file_;
  const Clock& clock_;
  bool OpenAt(const Text& path, LogFile::Existing existing, SystemError* error);

  Text path_;
  LogFormat format_ = LogFormat::Plain;
  std::uint32_t thread_ = 0;
};

}  // namespace kelvo
