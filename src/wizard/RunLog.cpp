#include "wizard/RunLog.h"

#include <algorithm>

namespace kelvo {

namespace {

Text Digits(int value, std::size_t width) {
  Text text = DecimalText(value);
  if (text.size() < width) text.insert(0, width - text.size(), u'0');
  return text;
}

Text Masked(Text text, const std::vector<Text>& secrets) {
  for (const Text& secret : secrets) {
    for (auto at = text.find(secret); at != Text::npos;
         at = text.find(secret, at + kMaskedSecret.size())) {
      text.replace(at, secret.size(), kMaskedSecret);
    }
  }
  return text;
}

}  // namespace

Text DefaultLogName(const LocalTime& t) {
  return u"KelvoInstall_" + Digits(t.year, 4) + Digits(t.month, 2) + Digits(t.day, 2) + u"_" +
         Digits(t.hour, 2) + Digits(t.minute, 2) + Digits(t.second, 2) + u".log";
}

Text ChooseLogPath(const Text& fromSwitch, const Text& fromSettings, const Text& tempFolder,
                   const LocalTime& now) {
  if (!fromSwitch.empty()) return fromSwitch;
  if (!fromSettings.empty()) return fromSettings;
  Text folder = tempFolder;
  if (!folder.empty() && folder.back() != u'\\' && folder.back() != u'/') folder += u'\\';
  return folder + DefaultLogName(now);
}

Text TimeStamp(const LocalTime& t) {
  return Digits(t.year, 4) + u"-" + Digits(t.month, 2) + u"-" + Digits(t.day, 2) + u" " +
         Digits(t.hour, 2) + u":" + Digits(t.minute, 2) + u":" + Digits(t.second, 2);
}

void WriteLogHeader(RunLog& log, const LogHeader& header) {
  log.Write(u"Kelvo-Installation " + header.programVersion);
  log.Write(u"System: " + header.windows);
  log.Write(u"Medium: " + header.medium);
  log.Write(u"Working directory: " + header.workingDirectory);
  Text arguments;
  for (const Text& argument : header.arguments) arguments += u" " + argument;
  log.Write(u"Arguments:" + arguments);
  for (const Text& note : header.settingsNotes) log.Write(u"Settings file: " + note);
}

bool RunLog::Open(const Text& path) {
  path_.clear();
  if (path.empty() || !file_.Create(path)) return false;
  path_ = path;
  // The byte order mark lets every editor of Windows take the file as UTF-8.
  file_.Append("\xEF\xBB\xBF");
  return true;
}

void RunLog::AddSecret(const Text& secret) {
  if (secret.empty()) return;
  secrets_.push_back(secret);
  // Longer secrets first, so that one holding another is masked whole.
  std::stable_sort(secrets_.begin(), secrets_.end(),
                   [](const Text& a, const Text& b) { return a.size() > b.size(); });
}

void RunLog::Write(const Text& entry) {
  if (path_.empty()) return;
  Text line = TimeStamp(clock_.Now()) + u"  ";
  for (const char16_t c : Masked(entry, secrets_)) {
    if (c == u'\r') continue;
    line += c == u'\n' ? TextView(u"\r\n\t") : TextView(&c, 1);
  }
  line += u"\r\n";
  file_.Append(TextToUtf8(line));
}

}  // namespace kelvo
