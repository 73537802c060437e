#include "wizard/medium/ReadRecord.h"

namespace kelvo {

FileBytes ReadRecord::ReadWholeFile(const Text& path, std::size_t maxBytes) const {
  FileBytes file = system_.ReadWholeFile(path, maxBytes);
  const bool read = file.status == FileReadStatus::Ok;
  reads_.emplace_back(AsciiUpper(path),
                      read ? hasher_.Sha256Of(file.bytes).value_or(Text()) : Text());
  return file;
}

std::vector<Text> ReadRecord::DigestsOf(const Text& path) const {
  const Text upper = AsciiUpper(path);
  std::vector<Text> digests;
  for (const auto& [read, digest] : reads_) {
    if (read == upper) digests.push_back(digest);
  }
  return digests;
}

}  // namespace kelvo
