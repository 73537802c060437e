// The wizard's copy for an administrator's logon, in the real %ProgramData%: made, entered in
// the machine's RunOnce key and removed again; refused where others may change its folders.
#include <gtest/gtest.h>

#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include "support/RegistryFixtures.h"
#include "win32/WideText.h"
#include "win32/platform/CachedWizard.h"
#include "win32/platform/PlatformFixtures.h"
#include "win32/platform/ProgramFolder.h"
#include "win32/platform/Win32ResumeStore.h"

namespace kelvo::win32 {
namespace {

// The machine's RunOnce key, which the tests read with KEY_WOW64_64KEY.
const Text kRunOnceKey = u"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

// A path without a backslash is returned whole, because substr(0, npos) keeps everything.
Text Parent(const Text& path) {
  return path.substr(0, path.find_last_of(u'\\'));
}

// Without a backslash, npos + 1 wraps to 0 and the whole path is returned.
Text FileName(const Text& path) {
  return path.substr(path.find_last_of(u'\\') + 1);
}

// Deletes the copy, then its folder, then the parent. This order is needed because
// RemoveDirectoryW fails on a folder that is not empty.
void RemoveCache() {
  const Text folder = WizardCacheFolder();
  ::DeleteFileW(Wide(folder + u"\\" + FileName(ProgramFile())));
  ::RemoveDirectoryW(Wide(folder));
  ::RemoveDirectoryW(Wide(Parent(folder)));
}

// What Windows shows for a folder an elevated run made; Wine names the Unix user.
class CachedWizardTest : public ::testing::Test {
 protected:
  CachedWizardTest() { RemoveCache(); }
  ~CachedWizardTest() override { RemoveCache(); }
  // Every test starts with this owner; the refusal cases replace it for each case with their own
  // ScopedEnvironment.
  test::ScopedEnvironment owner{u"KELVO_TEST_CACHE_OWNER", u"S-1-5-32-544"};
  test::ScopedRegistryValue state{HKEY_LOCAL_MACHINE, u"Software\\Kelvo\\Installation",
                                  u"ResumeState", 0};
  test::ScopedRegistryValue entry{HKEY_LOCAL_MACHINE, kRunOnceKey, u"KelvoInstallation",
                                  KEY_WOW64_64KEY};
};

// One run of the store through copying, saving, entering, loading and clearing; the checks show
// each step's effect on the file system and registry.
TEST_F(CachedWizardTest, TheMachinesEntryStartsACopyThatTheEndOfTheRunRemoves) {
  Win32ResumeStore store(ResumeScope::Machine);
  Text whyNone;
  const Text copy = store.EntryProgram(whyNone);
  EXPECT_EQ(whyNone, u"");
  ASSERT_EQ(copy, WizardCacheFolder() + u"\\" + FileName(ProgramFile()));
  const DWORD copied = ::GetFileAttributesW(Wide(copy));
  ASSERT_NE(copied, INVALID_FILE_ATTRIBUTES);
  // Made twice, as a run paused twice does, it is replaced.
  EXPECT_EQ(store.EntryProgram(whyNone), copy);

  // Save and AddRunOnce give a false value on success, so a true one carries a failure.
  ASSERT_FALSE(store.Save(u"state"));
  ASSERT_FALSE(store.AddRunOnce(u"\"" + copy + u"\" /resume /quiet"));
  EXPECT_EQ(
      test::RegistryText(HKEY_LOCAL_MACHINE, kRunOnceKey, u"KelvoInstallation", KEY_WOW64_64KEY),
      u"\"" + copy + u"\" /resume /quiet");
  EXPECT_EQ(store.Load(), u"state");
  // State saved for the machine is not seen through the operator scope.
  EXPECT_FALSE(Win32ResumeStore(ResumeScope::Operator).Load()) << "not the operator's";

  store.Clear();
  EXPECT_FALSE(store.Load());
  EXPECT_FALSE(
      test::RegistryText(HKEY_LOCAL_MACHINE, kRunOnceKey, u"KelvoInstallation", KEY_WOW64_64KEY));
  EXPECT_EQ(::GetFileAttributesW(Wide(copy)), INVALID_FILE_ATTRIBUTES);
  // Clear removes the copy, the RunOnce value, the saved state and the cache folder's parent too.
  EXPECT_EQ(::GetFileAttributesW(Wide(Parent(Parent(copy)))), INVALID_FILE_ATTRIBUTES);
}

// Everybody may change it: the access list Wine keeps as the Unix folder's mode.
void OpenToEverybody(const Text& folder) {
  // Only this one level is created, so its parent must already exist.
  ASSERT_TRUE(::CreateDirectoryW(Wide(folder), nullptr));
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(
      L"D:(A;OICI;FA;;;SY)(A;OICI;FA;;;WD)", SDDL_REVISION_1, &descriptor, nullptr));
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL list = nullptr;
  ::GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted);
  // The cast is needed because SetNamedSecurityInfoW takes a non-const name pointer.
  EXPECT_EQ(::SetNamedSecurityInfoW(const_cast<LPWSTR>(Wide(folder)), SE_FILE_OBJECT,
                                    DACL_SECURITY_INFORMATION, nullptr, nullptr, list, nullptr),
            DWORD{ERROR_SUCCESS});
  ::LocalFree(descriptor);
}

TEST_F(CachedWizardTest, AFolderOthersOwnOrMayChangeIsRefusedAndNothingIsCopiedIntoIt) {
  const Text folder = WizardCacheFolder();
  struct Case {
    const char* what;
    Text openFolder;  // made beforehand, open to everybody
    Text owner;       // as the system would name it
    Text why;
  };
  const Case cases[] = {
      {"a user made it", u"", u"S-1-5-21-0-0-0-1000",
       Parent(folder) + u": it is owned by S-1-5-21-0-0-0-1000"},
      {"its parent is open", Parent(folder), u"S-1-5-32-544",
       Parent(folder) + u": S-1-1-0 may change it (rights 0x001301FF)"},
      {"it is open", folder, u"S-1-5-32-544",
       folder + u": S-1-1-0 may change it (rights 0x001301FF)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's folders so each case starts from nothing.
    RemoveCache();
    if (!c.openFolder.empty()) {
      // For the cache folder itself the parent is made first, because OpenToEverybody creates only
      // one level.
      if (c.openFolder == folder) {
        ASSERT_TRUE(::CreateDirectoryW(Wide(Parent(folder)), nullptr));
      }
      OpenToEverybody(c.openFolder);
    }
    const test::ScopedEnvironment named(u"KELVO_TEST_CACHE_OWNER", c.owner);
    Text whyNone;
    // A refusal returns an empty path and explains itself through whyNone, which is always the
    // fixed prefix, the case's reason and the fixed suffix.
    EXPECT_EQ(Win32ResumeStore(ResumeScope::Machine).EntryProgram(whyNone), u"");
    EXPECT_EQ(whyNone, u"the wizard's copy for an administrator's logon cannot be kept: " + c.why +
                           u"; the deployment tool's next start of the same command goes on");
    // Nothing may be copied even where the folder was made beforehand.
    EXPECT_EQ(::GetFileAttributesW(Wide(folder + u"\\" + FileName(ProgramFile()))),
              INVALID_FILE_ATTRIBUTES);
  }
}

}  // namespace
}  // namespace kelvo::win32
