#include "wizard/checks/DatabaseFile.h"

namespace kelvo {

bool IsDatabaseFileName(TextView name) {
  constexpr std::size_t kExtensionLength = 4;
  if (name.size() < kExtensionLength) return false;
  const Text extension = AsciiUpper(name.substr(name.size() - kExtensionLength));
  return extension == u".MDF" || extension == u".LDF";
}

}  // namespace kelvo
