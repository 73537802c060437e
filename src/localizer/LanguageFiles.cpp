#include "localizer/LanguageFiles.h"

namespace kelvo {

namespace {

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

}  // namespace

Text LanguageFiles::PathFor(TextView extension) const {
  Text path = folder;
  path += baseName;
  path += u'.';
  path += extension;
  path += u".lng";
  return path;
}

LanguageFiles LanguageFilesFor(TextView programPath, TextView languageFolder) {
  std::size_t nameStart = programPath.size();
  while (nameStart > 0 && !IsSeparator(programPath[nameStart - 1])) --nameStart;
  TextView name = programPath.substr(nameStart);
  if (const auto dot = name.rfind(u'.'); dot != TextView::npos && dot > 0) {
    name = name.substr(0, dot);
  }

  LanguageFiles files{Text(programPath.substr(0, nameStart)), Text(name)};
  if (!languageFolder.empty()) {
    files.folder = Text(languageFolder);
    if (!IsSeparator(files.folder.back())) files.folder += u'\\';
  }
  return files;
}

bool IsFileNamePart(TextView extension) {
  if (extension.empty()) return false;
  for (const char16_t c : extension) {
    if (c < 0x20 || TextView(u"\\/:*?\"<>|").find(c) != TextView::npos) return false;
  }
  return true;
}

}  // namespace kelvo
