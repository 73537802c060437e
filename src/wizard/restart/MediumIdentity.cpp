#include "wizard/restart/MediumIdentity.h"

#include <set>

namespace kelvo {

Text MediumIdentity(const MediumFiles& files, const Text& medium, const Text& programFile) {
  SystemError error;
  const auto digest = files.Sha256(
      programFile, [] {}, error);
  if (!digest) return {};
  // The installers' folders and their files; the top folder also holds what runs write (a log
  // beside the program), which says nothing of the medium.
  std::set<Text> folders;
  std::int64_t count = 0;
  for (const Text& file : files.FilesIn(medium, true)) {
    const auto slash = file.find(u'\\');
    if (slash == Text::npos) continue;
    folders.insert(AsciiUpper(TextView(file).substr(0, slash)));
    ++count;
  }
  Text layout;
  for (const Text& folder : folders) layout += Concat({layout.empty() ? u"" : u",", folder});
  return Concat({*digest, u"; ", DecimalText(count), u" files; ", layout});
}

}  // namespace kelvo
