// Text from buffer-filling calls, on the real API. Small stack buffers make every path through
// the helper run: the text fits at once, fits exactly, or needs one or more larger buffers.
#include <gtest/gtest.h>

#include <vector>

#include "PlatformFixtures.h"
#include "win32/platform/GrowingBuffer.h"
#include "win32/platform/ProgramFolder.h"

namespace kelvo::win32 {
namespace {

constexpr wchar_t kName[] = L"KELVO_GROWING_BUFFER";

template <std::size_t StackSize>
std::optional<Text> Variable(const wchar_t* name) {
  return TextFromBuffer<StackSize>(BufferAnswer::LengthOrNeededSize,
                                   [name](wchar_t* buffer, DWORD size) {
                                     return ::GetEnvironmentVariableW(name, buffer, size);
                                   });
}

template <std::size_t StackSize>
std::optional<Text> Expanded(const Text& text) {
  return TextFromBuffer<StackSize>(BufferAnswer::SizeWithTerminator,
                                   [&text](wchar_t* buffer, DWORD size) {
                                     return ::ExpandEnvironmentStringsW(Wide(text), buffer, size);
                                   });
}

// Both calls answer "too small" with the size they need, one counting the NUL also on success.
TEST(GrowingBuffer, TakesTheSizeTheCallAsksFor) {
  const std::vector<Text> values = {u"abc", u"abcd", u"abcde", Text(5000, u'x') + u"\u00e4"};
  for (const Text& value : values) {
    SCOPED_TRACE(value.size());
    const test::ScopedEnvironment variable(FromWide(kName), value);
    EXPECT_EQ(Variable<4>(kName), value);
    EXPECT_EQ(Variable<MAX_PATH + 1>(kName), value);
    EXPECT_EQ(Expanded<4>(u"<%KELVO_GROWING_BUFFER%>"), u"<" + value + u">");
    EXPECT_EQ(Expanded<MAX_PATH + 1>(u"<%KELVO_GROWING_BUFFER%>"), u"<" + value + u">");
  }
}

TEST(GrowingBuffer, TellsAFailureFromAnEmptyText) {
  const test::ScopedEnvironment missing(FromWide(kName), u"");
  EXPECT_EQ(Variable<4>(kName), std::nullopt);
  ASSERT_TRUE(::SetEnvironmentVariableW(kName, L""));
  EXPECT_EQ(Variable<4>(kName), Text());
  EXPECT_EQ(Expanded<4>(u""), Text());
}

// GetModuleFileNameW only says that it cut the path: the buffer doubles until the path fits.
TEST(GrowingBuffer, GrowsWhenTheCallOnlySaysItCutTheText) {
  std::vector<wchar_t> large(32768);
  const DWORD length = ::GetModuleFileNameW(nullptr, large.data(), 32768);
  ASSERT_GT(length, 8U);
  const Text expected = FromWide(large.data(), length);
  const auto modulePath = [](wchar_t* buffer, DWORD size) {
    return ::GetModuleFileNameW(nullptr, buffer, size);
  };
  EXPECT_EQ(TextFromBuffer<2>(BufferAnswer::CutAtSize, modulePath), expected);
  EXPECT_EQ(TextFromBuffer<8>(BufferAnswer::CutAtSize, modulePath), expected);
  EXPECT_EQ(TextFromBuffer<MAX_PATH + 1>(BufferAnswer::CutAtSize, modulePath), expected);
  EXPECT_EQ(ProgramFile(), expected);
}

}  // namespace
}  // namespace kelvo::win32
