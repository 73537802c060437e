#include "support/BorrowedFolder.h"

#include <windows.h>

#include <stdexcept>

#include "support/Medium.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"

namespace kelvo::test {

namespace {

void MoveFolder(const Text& from, const Text& to) {
  if (!::MoveFileW(win32::Wide(from), win32::Wide(to))) {
    throw std::runtime_error("cannot move " + TextToUtf8(from));
  }
}

}  // namespace

BorrowedFolder::BorrowedFolder(Text path)
    : path_(std::move(path)), saved_(path_ + u".kelvo-test-saved") {
  // A test that stopped half-way left the original aside: it comes back first.
  if (Exists(saved_)) {
    RemoveTree(path_);
    MoveFolder(saved_, path_);
  }
  if (Exists(path_)) MoveFolder(path_, saved_);
}

BorrowedFolder::~BorrowedFolder() {
  // A program just started may still hold one of its files for a moment.
  WaitUntil([this] {
    RemoveTree(path_);
    return !Exists(path_);
  });
  if (Exists(saved_)) ::MoveFileW(win32::Wide(saved_), win32::Wide(path_));
}

}  // namespace kelvo::test
