// Run-time look-ups on the real API: libraries come from the system folder, typed functions work,
// and what is missing is null.
#include <gtest/gtest.h>

#include <cwctype>

#include "win32/WideText.h"
#include "win32/platform/GrowingBuffer.h"
#include "win32/platform/ProgramFolder.h"
#include "win32/platform/SystemFunction.h"

namespace kelvo::win32 {
namespace {

Text ModulePath(HMODULE module) {
  return TextFromBuffer(BufferAnswer::CutAtSize,
                        [module](wchar_t* buffer, DWORD size) {
                          return ::GetModuleFileNameW(module, buffer, size);
                        })
      .value_or(Text());
}

Text SystemFolder() {
  return TextFromBuffer(
             BufferAnswer::LengthOrNeededSize,
             [](wchar_t* buffer, DWORD size) { return ::GetSystemDirectoryW(buffer, size); })
      .value_or(Text());
}

Text Lower(Text text) {
  for (auto& c : text) c = static_cast<char16_t>(std::towlower(c));
  return text;
}

TEST(SystemFunction, LoadsLibrariesFromTheSystemFolderOnly) {
  const Text system = Lower(SystemFolder());
  ASSERT_FALSE(system.empty());
  // Not loaded by the test before: the look-up loads it, by its full path.
  ASSERT_EQ(::GetModuleHandleW(L"cabinet.dll"), nullptr);
  const HMODULE loaded = SystemLibrary(L"cabinet.dll");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Lower(ModulePath(loaded)), system + u"\\cabinet.dll");
  // A loaded one is taken as it is.
  EXPECT_EQ(SystemLibrary(L"kernel32.dll"), ::GetModuleHandleW(L"kernel32.dll"));
}

// A library planted beside the program, as in a download folder, is never taken.
TEST(SystemFunction, NeverTakesALibraryBesideTheProgram) {
  const Text planted = ProgramFolder() + u"\\kelvo_planted.dll";
  ASSERT_TRUE(::CopyFileW(Wide(SystemFolder() + u"\\cabinet.dll"), Wide(planted), FALSE));
  EXPECT_EQ(SystemLibrary(L"kelvo_planted.dll"), nullptr);
  // The ordinary search would have found it.
  const HMODULE found = ::LoadLibraryW(L"kelvo_planted.dll");
  EXPECT_NE(found, nullptr);
  if (found != nullptr) ::FreeLibrary(found);
  ::DeleteFileW(Wide(planted));
}

TEST(SystemFunction, TypesTheFunctionItFinds) {
  const auto length =
      SystemFunction<decltype(::GetCurrentProcessId)>(L"kernel32.dll", "GetCurrentProcessId");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length(), ::GetCurrentProcessId());
  EXPECT_EQ(SystemFunction<decltype(::GetCurrentProcessId)>(L"kernel32.dll", "KelvoMissing"),
            nullptr);
  EXPECT_EQ(SystemFunction<decltype(::GetCurrentProcessId)>(L"kelvo_missing.dll", "Any"), nullptr);
}

}  // namespace
}  // namespace kelvo::win32
