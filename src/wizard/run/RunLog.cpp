/*
 * Writes the run log. Open tries the asked path first, refuses an existing file of the medium,
 * then falls back to a time-stamped name in the default folder. OpenAt creates the file, keeps its
 * path and writes the byte order mark. Write appends an entry only while a path is held, so
 * WriteLogHeader and every other entry reach a file only after Open has succeeded.
 */
#include "wizard/run/RunLog.h"

#include <algorithm>

#include "wizard/run/OutputTarget.h"

namespace kelvo {

namespace {

// As the program received it: each argument whole between quotes, its own quotes escaped.
Text Quoted(const Text& argument) {
  // Only quotes are escaped and backslashes stay as they are, so the argument a"b is logged as
  // "a\"b".
  Text quoted = u"\"";
  for (const char16_t c : argument) {
    if (c == u'"') quoted += u'\\';
    quoted += c;
  }
  return quoted + u"\"";
}

// Two runs in one second (a second start that ends with 1618) get a file each.
constexpr int kDefaultNameTries = 20;

}  // namespace

Text DefaultLogName(const LocalTime& t) {
  return Concat({u"KelvoInstall_", PaddedDecimal(t.year, 4), PaddedDecimal(t.month, 2),
                 PaddedDecimal(t.day, 2), u"_", PaddedDecimal(t.hour, 2),
                 PaddedDecimal(t.minute, 2), PaddedDecimal(t.second, 2), u".log"});
}

Text TimeStamp(const LocalTime& t) {
  return Concat({PaddedDecimal(t.year, 4), u"-", PaddedDecimal(t.month, 2), u"-",
                 PaddedDecimal(t.day, 2), u" ", PaddedDecimal(t.hour, 2), u":",
                 PaddedDecimal(t.minute, 2), u":", PaddedDecimal(t.second, 2)});
}

void WriteLogHeader(RunLog& log, const LogHeader& header) {
  log.Write(u"Kelvo-Installation " + header.programVersion);
  log.Write(u"System: " + header.windows);
  log.Write(u"Medium: " + header.medium);
  log.Write(u"Working directory: " + header.workingDirectory);
  Text arguments;
  for (const Text& argument : header.arguments) {
    arguments += u' ';
    arguments += Quoted(argument);
  }
  log.Write(u"Arguments:" + arguments);
  for (const Text& note : header.settingsNotes) log.Write(u"Settings file: " + note);
}

bool RunLog::OpenAt(const Text& path, LogFile::Existing existing, SystemError* error) {
  // On failure path_ keeps what it held, which Open has just cleared, so the log stays closed.
  const SystemError failed = file_.Create(path, existing);
  if (failed) {
    if (error != nullptr) *error = failed;
    return false;
  }
  path_ = path;
  // The byte order mark lets every editor of Windows take the file as UTF-8.
  file_.Append("\xEF\xBB\xBF");
  return true;
}

bool RunLog::Open(const LogPlace& place, const FileSystem& files) {
  path_.clear();
  Text note;
  if (!place.asked.empty()) {
    const Text full = files.FullPath(place.asked);
    SystemError error;
    // The medium holds the installers and the language data: a log must never overwrite them.
    if (CheckOutputTarget(full, files.FullPath(place.medium)) == OutputTargetProblem::OnMedium &&
        files.FileExists(full)) {
      note = Concat(
          {u"Log: ", place.asked, u" is a file of the installation medium; not overwritten"});
    } else if (OpenAt(place.asked, LogFile::Existing::Replace, &error)) {
      return true;
    } else {
      note = Concat({u"Log: ", place.asked, u" cannot be written (", error.Describe(), u")"});
    }
  }
  Text folder = place.defaultFolder;
  if (!folder.empty() && folder.back() != u'\\') folder += u'\\';
  const LocalTime now = clock_.Now();
  const Text name = DefaultLogName(now);
  for (int attempt = 1; attempt <= kDefaultNameTries; ++attempt) {
    // The first try uses the plain name. Later tries strip the last four characters (".log") and
    // add the attempt number: KelvoInstall_<stamp>.log, then KelvoInstall_<stamp>_2.log, up to
    // _20. Unlike the asked path, these are opened with Existing::Keep.
    const Text path = attempt == 1 ? folder + name
                                   : Concat({folder, TextView(name).substr(0, name.size() - 4),
                                             u"_", DecimalText(attempt), u".log"});
    if (OpenAt(path, LogFile::Existing::Keep, nullptr)) {
      // The note is written only here, as the new log's first entry. If no try succeeds, it is
      // lost with the log.
      if (!note.empty()) Write(note + u"; this log is written here instead");
      return true;
    }
  }
  return false;
}

void RunLog::Write(const Text& entry, LogSeverity severity) {
  if (path_.empty()) return;
  if (format_ == LogFormat::CmTrace) {
    file_.Append(TextToUtf8(CmTraceLine(entry, clock_.Now(), severity, thread_)));
    return;
  }
  Text line = TimeStamp(clock_.Now()) + u"  ";
  for (const char16_t c : entry) {
    // CR is dropped and each LF becomes CR LF and a tab. So "a\r\nb" is written as the stamp, two
    // spaces and a, then a line of a tab and b, ending in CR LF.
    if (c == u'\r') continue;
    line += c == u'\n' ? TextView(u"\r\n\t") : TextView(&c, 1);
  }
  line += u"\r\n";
  file_.Append(TextToUtf8(line));
}

}  // namespace kelvo
