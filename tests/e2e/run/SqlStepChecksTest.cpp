// The checks before the database server in quiet runs on the real system: restart records
// planted in the prefix's registry, a free-space setting above the drive's free space, the
// password policy's answer, a leftover service. Each stops the run before anything starts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "e2e/run/RunFixture.h"
#include "support/RegistryFixtures.h"
#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

const Text kSessionManager = u"SYSTEM\\CurrentControlSet\\Control\\Session Manager";
const Text kComputerName = u"SYSTEM\\CurrentControlSet\\Control\\ComputerName";
const Text kWindowsUpdate =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\WindowsUpdate\\Auto Update\\RebootRequired";
const Text kServicing =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component Based Servicing\\RebootPending";
const Text kNetlogon = u"SYSTEM\\CurrentControlSet\\Services\\Netlogon\\JoinDomain";

// A REG_MULTI_SZ of one rename: the source, an empty target, the list's end.
const std::u16string kRenameList{u"\\??\\C:\\old.dll\0\0\0", 17};

using Planted = std::vector<std::shared_ptr<void>>;

Planted Key(const Text& subkey) {
  return {std::make_shared<ScopedRegistryKey>(HKEY_LOCAL_MACHINE, subkey, KEY_WOW64_64KEY)};
}

Planted Value(const Text& subkey, const Text& name, DWORD type, TextView data) {
  auto value =
      std::make_shared<ScopedRegistryValue>(HKEY_LOCAL_MACHINE, subkey, name, KEY_WOW64_64KEY);
  value->SetText(type, data);
  return {value};
}

struct QuietRun {
  DWORD exitCode;
  std::size_t started;
  std::string log;
};

QuietRun RunQuiet(const Text& arguments, const Environment& environment = {},
                  const std::string& settings = {}) {
  Medium medium(BuildFor(environment));
  AddInstallers(medium);
  medium.AddFolder(u"Daten");
  if (!settings.empty()) medium.WriteFile(u"KelvoInstall.ini", settings);
  SwitchedRun run(medium, u"/quiet /datadir=%M%\\Daten /log=%M%\\run.log " + arguments,
                  environment);
  const DWORD code = run.WaitForEnd();
  return {code, run.Log().size(), ReadBytes(medium / u"run.log")};
}

TEST(SqlStepChecks, EachPendingRestartStopsAQuietRunWith350AndIsNamed) {
  const struct {
    const char* name;
    std::function<Planted()> plant;
    std::string logged;
  } cases[] = {
      {"servicing", [] { return Key(kServicing); },
       "Check: pending-restart: HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component "
       "Based Servicing\\RebootPending (blocking)"},
      {"Windows Update", [] { return Key(kWindowsUpdate); },
       "Check: pending-restart: HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\"
       "WindowsUpdate\\Auto Update\\RebootRequired (blocking)"},
      {"file renames",
       [] {
         return Value(kSessionManager, u"PendingFileRenameOperations", REG_MULTI_SZ, kRenameList);
       },
       "Check: pending-restart: HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session "
       "Manager\\PendingFileRenameOperations (blocking)"},
      {"file renames, second list",
       [] {
         return Value(kSessionManager, u"PendingFileRenameOperations2", REG_MULTI_SZ, kRenameList);
       },
       "Manager\\PendingFileRenameOperations2 (blocking)"},
      {"a computer rename",
       [] {
         return Value(kComputerName + u"\\ComputerName", u"ComputerName", REG_SZ, u"KELVO-NEU\0");
       },
       "Check: pending-restart: HKLM\\SYSTEM\\CurrentControlSet\\Control\\ComputerName\\"
       "ComputerName\\ComputerName (blocking)"},
      {"a domain join", [] { return Key(kNetlogon); }, "Services\\Netlogon\\JoinDomain (blocking)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Planted planted = c.plant();
    const QuietRun run = RunQuiet({});
    EXPECT_EQ(run.exitCode, 350u);
    EXPECT_EQ(run.started, 0u);
    EXPECT_NE(run.log.find(c.logged), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Checks: a blocking finding stops the run; nothing was run"),
              std::string::npos);
  }
}

TEST(SqlStepChecks, SkippingAPendingRestartGoesOnAndSaysSo) {
  const Planted planted = Key(kServicing);
  const QuietRun run = RunQuiet(u"/skip=pending-restart");
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_EQ(run.started, 2u);
  EXPECT_NE(run.log.find("Based Servicing\\RebootPending (skipped: /skip)"), std::string::npos);
}

// A service of that name, made for the test's time.
class PlantedService {
 public:
  explicit PlantedService(const wchar_t* name) {
    manager_.reset(::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CREATE_SERVICE));
    service_.reset(::CreateServiceW(manager_.get(), name, name, DELETE, SERVICE_WIN32_OWN_PROCESS,
                                    SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE,
                                    L"C:\\windows\\system32\\notepad.exe", nullptr, nullptr,
                                    nullptr, nullptr, nullptr));
    if (!service_) throw std::runtime_error("cannot create the service");
  }
  ~PlantedService() { ::DeleteService(service_.get()); }
  PlantedService(const PlantedService&) = delete;
  PlantedService& operator=(const PlantedService&) = delete;

 private:
  win32::UniqueServiceHandle manager_;
  win32::UniqueServiceHandle service_;
};

TEST(SqlStepChecks, TheMachinesOtherFactsStopTheRunOrWarn) {
  const struct {
    const char* name;
    Text arguments;
    Environment environment;
    std::string settings;
    std::function<std::shared_ptr<void>()> plant;
    DWORD exitCode;
    std::string logged;
  } cases[] = {
      {"less free space than the setting",
       u"",
       {},
       "[Checks]\r\nMinimumFreeSpaceMB=999999999\r\n",
       nullptr,
       1603,
       " MB free, 999999999 MB required ([Checks] MinimumFreeSpaceMB) (blocking)"},
      {"free space skipped",
       u"/skip=free-space",
       {},
       "[Checks]\r\nMinimumFreeSpaceMB=999999999\r\n",
       nullptr,
       0,
       "999999999 MB required ([Checks] MinimumFreeSpaceMB) (skipped: /skip)"},
      {"the policy refuses the password",
       u"",
       {{u"KELVO_TEST_PASSWORD_POLICY", u"refuse"}},
       {},
       nullptr,
       1603,
       "Check: sa-password: the machine's password policy refuses the SA password (built-in): "
       "refused by the test policy (blocking)"},
      {"no policy answer (the shipped program under Wine) and a weak password is only noted",
       u"",
       {},
       {},
       nullptr,
       0,
       "Check: sa-password: no answer from the password policy (netapi32.dll has no "
       "NetValidatePasswordPolicy); the SA password (built-in) fails the usual complexity rule: "
       "characters of 2 of the 4 classes, not 3 (noted only)"},
      {"sectors over 4 KB",
       u"",
       {{u"KELVO_TEST_SECTOR_BYTES", u"8192"}},
       {},
       nullptr,
       1603,
       "Check: sector-size: C:\\: physical sector size 8192 bytes, over 4096 (blocking)"},
      {"a leftover service",
       u"",
       {},
       {},
       [] { return std::make_shared<PlantedService>(L"MSSQL$SQLEXPRESS"); },
       1603,
       "Check: instance-leftover: service MSSQL$SQLEXPRESS exists; no instance SQLEXPRESS is "
       "registered (blocking)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<void> planted = c.plant ? c.plant() : nullptr;
    const QuietRun run = RunQuiet(c.arguments, c.environment, c.settings);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.started, c.exitCode == 0 ? 2u : 0u);
    EXPECT_NE(run.log.find(c.logged), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("QelBurow"), std::string::npos);
  }
}

TEST(SqlStepChecks, ADriveRootAsTheDatabaseFolderIsRefusedBeforeAnythingIsMade) {
  Medium medium;
  AddInstallers(medium);
  SwitchedRun run(medium, u"/quiet /datadir=C:\\ /log=%M%\\run.log");
  EXPECT_EQ(run.WaitForEnd(), 1603u);
  EXPECT_TRUE(run.Log().empty());
  EXPECT_NE(ReadBytes(medium / u"run.log").find("Check: data-folder: C:\\: a drive's root"),
            std::string::npos);
}

}  // namespace
}  // namespace kelvo::test
