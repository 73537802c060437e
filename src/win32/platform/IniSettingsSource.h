#pragma once
// Settings read from an INI file with the system's profile functions.
#include <utility>

#include "platform/Shell.h"

namespace kelvo::win32 {

class IniSettingsSource : public SettingsSource {
 public:
  explicit IniSettingsSource(Text path) : path_(std::move(path)) {}
  // "KelvoInstall.ini" in the folder of the running program (not the current directory).
  static IniSettingsSource BesideProgram();

  const Text& path() const { return path_; }
  std::optional<Text> Read(const Text& section, const Text& key) const override;

 private:
  Text path_;
};

}  // namespace kelvo::win32
