// The exe's own reports of standard-library misuse, linked into this test as into the exe.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/ProgramError.h"

namespace kelvo::test {
namespace {

#if defined(__GLIBCXX__)  // the library whose reports the exe replaces
template <typename Misuse>
std::string ProgramErrorOf(Misuse misuse) {
  try {
    misuse();
  } catch (const ProgramError& error) {
    return error.what();
  }
  return "nothing thrown";
}

// Misuse throws the program's error with the message the library gives, its numbers filled in.
TEST(StandardLibraryErrors, MisuseThrowsTheProgramsErrorWithTheLibrarysMessage) {
  const std::string text = "abc";
  const std::vector<int> numbers(2);
  volatile std::size_t position = 5;
  EXPECT_EQ(ProgramErrorOf([&] { static_cast<void>(text.substr(position)); }),
            "basic_string::substr: __pos (which is 5) > this->size() (which is 3)");
  EXPECT_EQ(ProgramErrorOf([&] { static_cast<void>(numbers.at(position)); }),
            "vector::_M_range_check: __n (which is 5) >= this->size() (which is 2)");
  EXPECT_EQ(ProgramErrorOf([] {
              std::string grown;
              grown.reserve(grown.max_size() + 1);
            }),
            "basic_string::_M_create");
}
#endif

TEST(StandardLibraryErrors, FailedAllocationsKeepTheirStandardTypes) {
  std::allocator<int> allocator;
  volatile std::size_t tooMany = SIZE_MAX / sizeof(int);
  volatile std::size_t overflowing = SIZE_MAX;
  EXPECT_THROW(static_cast<void>(allocator.allocate(tooMany)), std::bad_alloc);
  EXPECT_THROW(static_cast<void>(allocator.allocate(overflowing)), std::bad_array_new_length);
}

}  // namespace
}  // namespace kelvo::test
