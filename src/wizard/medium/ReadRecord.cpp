#include "wizard/medium/ReadRecord.h"

namespace kelvo {

FileBytes ReadRecord::ReadWholeFile(const Text& path, std::size_t maxBytes) const {
  FileBytes file = system_.ReadWholeFile(path, maxBytes);
  Text upper = AsciiUpper(path);
  std::size_t content = kNoFile;
  if (file.status == FileReadStatus::Ok) {
    // A file read again unchanged (a language switched back) is kept once.
    for (const auto& [read, index] : reads_) {
      if (read == upper && index != kNoFile && contents_[index] == file.bytes) content = index;
    }
    if (content == kNoFile) {
      content = contents_.size();
      contents_.push_back(file.bytes);
    }
  }
  reads_.emplace_back(std::move(upper), content);
  return file;
}

std::vector<Text> ReadRecord::DigestsOf(const Text& path) const {
  const Text upper = AsciiUpper(path);
  std::vector<Text> digests;
  for (const auto& [read, content] : reads_) {
    if (read != upper) continue;
    digests.push_back(content == kNoFile ? Text()
                                         : hasher_.Sha256Of(contents_[content]).value_or(Text()));
  }
  return digests;
}

}  // namespace kelvo
