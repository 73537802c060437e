#pragma once
// Optional settings beside the program (KelvoInstall.ini); a missing or empty value keeps the
// built-in default.
#include <vector>

#include "platform/Shell.h"

namespace kelvo {

struct Settings {
  Text saPassword = u"QelBurow";  // [SqlServer] SaPassword
  Text configUser = u"Admin";     // [Configuration] User
  Text configPassword = u"vonka"; // [Configuration] Password
  Text logFile;                   // [Log] File; empty: the default in the temporary folder
  std::vector<Text> notes;        // what the settings file held that was not taken

  static Settings Load(const SettingsSource& source);
};

}  // namespace kelvo
