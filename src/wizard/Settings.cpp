#include "wizard/Settings.h"

namespace kelvo {

namespace {

void Take(const SettingsSource& source, const Text& section, const Text& key, Text& value) {
  const auto read = source.Read(section, key);
  if (read && !read->empty()) value = *read;
}

}  // namespace

Settings Settings::Load(const SettingsSource& source) {
  Settings settings;
  Take(source, u"SqlServer", u"SaPassword", settings.saPassword);
  Take(source, u"Configuration", u"User", settings.configUser);
  Take(source, u"Configuration", u"Password", settings.configPassword);
  Take(source, u"Log", u"File", settings.logFile);
  return settings;
}

}  // namespace kelvo
