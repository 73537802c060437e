// The shell services: the Program Files folder and opening an address.
#include <gtest/gtest.h>

#include "PlatformFixtures.h"
#include "support/StubLog.h"
#include "win32/WideText.h"
#include "win32/platform/Win32Shell.h"

namespace kelvo::win32 {
namespace {

TEST(ShellTest, ProgramFilesIsThe32BitFolder) {
  Win32Shell shell;
  EXPECT_EQ(shell.ProgramFilesFolder(), u"C:\\Program Files (x86)");
}

// A URL scheme opened by the stub configuration program shows exactly what the shell hands on
// for an address. (Wine's shell reads the machine's classes only, not the user's.)
class ScopedUrlScheme {
 public:
  ScopedUrlScheme(const Text& scheme, const Text& program) : key_(scheme) {
    Set(key_, u"", u"URL:" + scheme);
    Set(key_, u"URL Protocol", u"");
    Set(key_ + u"\\shell\\open\\command", u"", u"\"" + program + u"\" \"%1\"");
  }
  ~ScopedUrlScheme() { ::RegDeleteTreeW(HKEY_CLASSES_ROOT, Wide(key_)); }
  ScopedUrlScheme(const ScopedUrlScheme&) = delete;
  ScopedUrlScheme& operator=(const ScopedUrlScheme&) = delete;

 private:
  static void Set(const Text& key, const Text& name, const Text& value) {
    ::RegSetKeyValueW(HKEY_CLASSES_ROOT, Wide(key), name.empty() ? nullptr : Wide(name), REG_SZ,
                      Wide(value), static_cast<DWORD>((value.size() + 1) * sizeof(char16_t)));
  }
  Text key_;
};

TEST(ShellTest, OpenAddressHandsTheWholeAddressToTheRegisteredProgram) {
  test::TempFolder temp;
  const Text log = temp / u"stub.log";
  test::ScopedEnvironment logVariable(u"KELVO_STUB_LOG", log);
  test::ScopedEnvironment noSleep(u"KELVO_STUB_SLEEP_MS", u"");
  ScopedUrlScheme scheme(u"kelvo-test", test::StubFolder() + u"\\KelvoConfig.exe");
  const Text address = u"kelvo-test://download.example/de-de/download/details.aspx?id=7593";

  Win32Shell shell;
  shell.OpenAddress(address);
  std::vector<test::StubRecord> records;
  for (int i = 0; i < 6000 && records.empty(); ++i) {  // the shell does not wait for the program
    ::Sleep(10);
    records = test::ReadStubLog(log);
  }
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records.front().ProgramName(), u"KelvoConfig.exe");
  EXPECT_EQ(records.front().Parameters(), std::vector<Text>{address});
}

}  // namespace
}  // namespace kelvo::win32
