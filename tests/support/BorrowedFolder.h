#pragma once
// A folder of the test prefix that a test fills: an existing one is moved aside and comes back,
// with what the test made removed, when the object goes.
#include "platform/Text.h"

namespace kelvo::test {

class BorrowedFolder {
 public:
  explicit BorrowedFolder(Text path);
  ~BorrowedFolder();
  BorrowedFolder(const BorrowedFolder&) = delete;
  BorrowedFolder& operator=(const BorrowedFolder&) = delete;

  const Text& Path() const { return path_; }

 private:
  Text path_;
  Text saved_;
};

}  // namespace kelvo::test
