#pragma once
// Optional settings beside the program (KelvoInstall.ini); a missing or empty value keeps the
// built-in default, except for a password, whose empty value makes the file unusable. The file
// is read as written: UTF-8 (with or without its mark), UTF-16 (with its mark, or without it,
// told by its NUL bytes), else the ANSI code page.
#include <vector>

#include "localizer/LocalizerPlatform.h"
#include "platform/SystemInfo.h"

namespace kelvo {

inline constexpr TextView kSettingsFileName = u"KelvoInstall.ini";

struct Settings {
  Text saPassword = u"QelBurow";   // [SqlServer] SaPassword
  Text configUser = u"Admin";      // [Configuration] User
  Text configPassword = u"vonka";  // [Configuration] Password
  Text logFile;                    // [Log] File: the run log's path; empty: the default place
  Text logFormat;                  // [Log] Format: plain or cmtrace; empty: plain
  // [Setup] QuietArguments / PassiveArguments: the setup program's switches for an unattended
  // run, as its installer technology wants them; empty: it is started without any.
  Text setupQuietArguments;
  Text setupPassiveArguments;
  // [Checks] MinimumFreeSpaceMB: the free space the database server's installation needs on
  // the system drive; MinimumDataSpaceMB: on the database folder's drive, where that is
  // another. Empty: the built-in figures.
  Text minimumFreeSpaceMB;
  Text minimumDataSpaceMB;
  // What was not taken from the file and why (unreadable lines, unknown keys and sections),
  // in English, for the run log.
  std::vector<Text> notes;
  // Why a file that is there cannot be used (it cannot be opened or read, or is too large; a
  // line that cannot be read, a key given twice, an empty password: "line 4: ..."); empty when
  // it was read or there is none. The built-in values must not stand in for it.
  Text unreadable;

  static Settings Load(const FileBytes& file, const SystemInfo& system);
  // True when the file gave this key its value; false when the built-in one is in force.
  bool FromFile(const Text Settings::*key) const;
  // Where a secret came from, for the log: the file or the built-in value; never the value.
  Text Origin(const Text Settings::*key) const {
    return FromFile(key) ? u"from KelvoInstall.ini" : u"built-in";
  }

  std::vector<const Text Settings::*> fromFile;
};

// Each key the file may hold, and the setting it gives its value.
struct SettingsKey {
  TextView section;
  TextView name;
  Text Settings::*value;
  bool secret = false;  // an empty value must not let the built-in one pass for it
};

inline constexpr SettingsKey kSettingsKeys[] = {
    {u"SqlServer", u"SaPassword", &Settings::saPassword, true},
    {u"Configuration", u"User", &Settings::configUser},
    {u"Configuration", u"Password", &Settings::configPassword, true},
    {u"Log", u"File", &Settings::logFile},
    {u"Log", u"Format", &Settings::logFormat},
    {u"Setup", u"QuietArguments", &Settings::setupQuietArguments},
    {u"Setup", u"PassiveArguments", &Settings::setupPassiveArguments},
    {u"Checks", u"MinimumFreeSpaceMB", &Settings::minimumFreeSpaceMB},
    {u"Checks", u"MinimumDataSpaceMB", &Settings::minimumDataSpaceMB},
};

// The largest settings file that is read; a larger one is ignored with a note.
inline constexpr std::size_t kMaxSettingsFileBytes = 1024 * 1024;

}  // namespace kelvo
