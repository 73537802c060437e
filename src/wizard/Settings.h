#pragma once
// Optional settings beside the program (KelvoInstall.ini); a missing or empty value keeps the
// built-in default.
#include "platform/Shell.h"

namespace kelvo {

struct Settings {
  Text saPassword = u"QelBurow";  // [SqlServer] SaPassword
  Text configUser = u"Admin";     // [Configuration] User
  Text configPassword = u"vonka"; // [Configuration] Password

  static Settings Load(const SettingsSource& source);
};

}  // namespace kelvo
