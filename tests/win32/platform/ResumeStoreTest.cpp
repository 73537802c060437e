// The resume state and the RunOnce entry in the real registry, put back as they were afterwards.
#include <gtest/gtest.h>

#include "support/RegistryFixtures.h"
#include "support/SavedRun.h"
#include "win32/Handles.h"
#include "win32/platform/Win32ResumeStore.h"

namespace kelvo::win32 {
namespace {

using test::ScopedRegistryValue;

const Text kStateKey = u"Software\\Kelvo\\Installation";
const Text kRunOnceKey = u"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

Text TextOf(const std::string& bytes) {
  return {reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / sizeof(char16_t)};
}

class ResumeStoreTest : public ::testing::Test {
 protected:
  ScopedRegistryValue state{HKEY_CURRENT_USER, kStateKey, u"ResumeState", 0};
  ScopedRegistryValue runOnce{HKEY_CURRENT_USER, kRunOnceKey, u"KelvoInstallation", 0};
  Win32ResumeStore store;
};

TEST_F(ResumeStoreTest, TheStateComesBackAsItWasSaved) {
  Text longText;
  while (longText.size() < 20000) longText += u"Schritt=Datenbankserver; Größe=äöüß €\r\n";
  for (const Text& saved : {Text(u"step=2\nfolder=C:\\Programme\\Kelvo Grüße"), longText, Text()}) {
    SCOPED_TRACE(saved.size());
    ASSERT_FALSE(store.Save(saved));
    EXPECT_EQ(store.Load(), saved);
    const auto raw = test::RawRegistryValue(HKEY_CURRENT_USER, kStateKey, u"ResumeState", 0);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->first, DWORD{REG_SZ});
  }
}

TEST_F(ResumeStoreTest, OnlyASavedTextOfSaneSizeLoads) {
  struct Case {
    const char* what;
    DWORD type;
    Text data;
  };
  const Case cases[] = {
      {"a number", REG_DWORD, Text(u"\1\0", 2)},
      {"an expandable text", REG_EXPAND_SZ, Text(u"%TEMP%", 7)},
      {"a list", REG_MULTI_SZ, Text(u"a\0b\0\0", 5)},
      {"far too long", REG_SZ, Text(40000, u'x')},
  };
  EXPECT_EQ(store.Load(), std::nullopt);  // missing
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.SetText(c.type, c.data);
    EXPECT_EQ(store.Load(), std::nullopt);
  }
  state.SetText(REG_SZ, Text(u"ohne Ende", 9));  // no terminator stored
  EXPECT_EQ(store.Load(), u"ohne Ende");
  EXPECT_EQ(store.Save(Text(40000, u'x')).code, DWORD{ERROR_INVALID_DATA});
  EXPECT_EQ(store.Load(), u"ohne Ende");
}

TEST_F(ResumeStoreTest, TheRunOnceEntryHoldsTheCommandLineExactly) {
  const Text commandLine = u"\"C:\\Medium Grüße\\KelvoInstall.exe\" /resume \"a b\"";
  ASSERT_FALSE(store.AddRunOnce(commandLine));
  const auto raw = test::RawRegistryValue(HKEY_CURRENT_USER, kRunOnceKey, u"KelvoInstallation", 0);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->first, DWORD{REG_SZ});
  EXPECT_EQ(TextOf(raw->second), commandLine + Text(1, u'\0'));
}

TEST_F(ResumeStoreTest, ClearRemovesTheStateAndTheRunOnceEntry) {
  ASSERT_FALSE(store.Save(u"step=3"));
  ASSERT_FALSE(store.AddRunOnce(u"KelvoInstall.exe /resume"));
  store.Clear();
  EXPECT_EQ(store.Load(), std::nullopt);
  EXPECT_FALSE(test::RawRegistryValue(HKEY_CURRENT_USER, kStateKey, u"ResumeState", 0));
  EXPECT_FALSE(test::RawRegistryValue(HKEY_CURRENT_USER, kRunOnceKey, u"KelvoInstallation", 0));
  EXPECT_FALSE(test::RegistryKeyPresent(HKEY_CURRENT_USER, kStateKey, 0));
  store.Clear();  // nothing left to remove
  EXPECT_EQ(store.Load(), std::nullopt);
}

TEST_F(ResumeStoreTest, ClearLeavesOtherValuesOfTheKey) {
  ScopedRegistryValue other(HKEY_CURRENT_USER, kStateKey, u"Other", 0);
  other.SetText(REG_SZ, Text(u"bleibt", 7));
  ASSERT_FALSE(store.Save(u"step=3"));
  store.Clear();
  EXPECT_EQ(store.Load(), std::nullopt);
  EXPECT_TRUE(test::RawRegistryValue(HKEY_CURRENT_USER, kStateKey, u"Other", 0));
}

bool UnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Wine's InitiateSystemShutdownExW succeeds and does nothing: the whole call, privilege and all,
// can run there. Never on Windows.
TEST(ResumeStoreRestartTest, RestartingAsksWithoutAnError) {
  if (!UnderWine()) GTEST_SKIP() << "it would restart this machine";
  const SystemError error = Win32ResumeStore().RestartSystem();
  EXPECT_FALSE(error) << TextToUtf8(error.Describe());
}

// The mark of the Windows session: the same for every start until the system restarts, kept in
// a volatile key, which the system drops at a restart.
TEST_F(ResumeStoreTest, TheSessionMarkLastsUntilItsVolatileKeyIsGone) {
  const Text first = store.Session();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(Win32ResumeStore().Session(), first);
  HKEY opened = nullptr;
  ASSERT_EQ(::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Kelvo\\Session", 0,
                            KEY_CREATE_SUB_KEY | KEY_WOW64_64KEY, &opened),
            ERROR_SUCCESS);
  const UniqueRegistryKey key(opened);
  // A key that lasts may not lie below a volatile one.
  HKEY child = nullptr;
  EXPECT_EQ(::RegCreateKeyExW(key.get(), L"lasting", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ,
                              nullptr, &child, nullptr),
            ERROR_CHILD_MUST_BE_VOLATILE);
  if (child != nullptr) ::RegCloseKey(child);

  test::EndWindowsSession();
  const Text second = store.Session();
  EXPECT_FALSE(second.empty());
  EXPECT_NE(second, first);
}

// On a machine that has no key of the program yet, the session's volatile key must not make its
// parent volatile: the saved run and the run's record below it must last.
TEST_F(ResumeStoreTest, TheSessionMarkLeavesItsParentLasting) {
  const auto removeKelvo = [] {
    HKEY software = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE", 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                              &software),
              ERROR_SUCCESS);
    const UniqueRegistryKey key(software);
    ::RegDeleteTreeW(key.get(), L"Kelvo");
  };
  removeKelvo();
  ASSERT_FALSE(store.Session().empty());
  HKEY child = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Kelvo\\KelvoInstall", 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WOW64_64KEY, nullptr, &child,
                              nullptr),
            ERROR_SUCCESS);
  ::RegCloseKey(child);
  removeKelvo();
}

// Run as the system's own account: the state lies in the machine's hive, and no entry is made.
TEST_F(ResumeStoreTest, ForTheSystemsAccountTheStateLiesInTheMachinesHive) {
  ScopedRegistryValue machineState{HKEY_LOCAL_MACHINE, kStateKey, u"ResumeState", 0};
  machineState.Remove();
  state.Remove();
  Win32ResumeStore machine(ResumeScope::MachineWithoutEntry);
  Text whyNone;
  EXPECT_EQ(machine.EntryProgram(whyNone), u"");
  EXPECT_NE(whyNone, u"");
  ASSERT_FALSE(machine.Save(u"step=2"));
  EXPECT_EQ(machine.Load(), u"step=2");
  EXPECT_FALSE(store.Load()) << "not in the operator's hive";
  machine.Clear();
  EXPECT_FALSE(machine.Load());
}

}  // namespace
}  // namespace kelvo::win32
