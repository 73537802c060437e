// Quiet runs that pause for a restart, started again as a deployment tool does: before Windows
// has restarted nothing more starts, and a pending-restart record that survives the wizard's own
// restart does not make it restart again. A restart is simulated as Windows does it to the
// wizard: the volatile key that marks the session is gone.
#include <gtest/gtest.h>

#include "e2e/run/RunFixture.h"
#include "support/JsonReader.h"
#include "support/RegistryFixtures.h"
#include "support/SavedRun.h"

namespace kelvo::test {
namespace {

const Text kServicing =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component Based Servicing\\RebootPending";

bool Holds(const std::string& log, const std::string& text) {
  return log.find(text) != std::string::npos;
}

TEST(RestartOwed, TheSameCommandBeforeTheRestartStartsNothingAndAfterItOnlyTheServer) {
  const SavedRunRestored savedRun;
  Medium medium;
  AddInstallers(medium);
  // The same command each time, but for its log: the wizard never overwrites a file of the
  // medium, so each run logs beside it under a name of its own.
  const Text command = u"/quiet \"/datadir=%M%\\Daten\" /log=%M%\\";
  {
    SwitchedRun first(medium, command + u"first.log", {{u"KELVO_STUB_SETUP_EXIT", u"3010"}});
    EXPECT_EQ(first.WaitForEnd(), 3010u);
  }
  {
    SwitchedRun atOnce(medium, command + u"at-once.log");
    EXPECT_EQ(atOnce.WaitForEnd(), 350u);
  }
  const std::string atOnceLog = ReadBytes(medium / u"at-once.log");
  EXPECT_TRUE(Holds(atOnceLog,
                    "Check: pending-restart: Setup\\Setup.exe asked for a restart before the run "
                    "was saved; Windows has not restarted since (blocking)"))
      << atOnceLog;
  ASSERT_EQ(ReadStubLog(medium / u"stubs.log").size(), 1u) << "the SQL installer did not start";
  EXPECT_TRUE(SavedRunState()) << "the saved run waits for the restart";

  EndWindowsSession();
  {
    SwitchedRun after(medium, command + u"after.log");
    EXPECT_EQ(after.WaitForEnd(), 0u);
  }
  const std::vector<StubRecord> all = ReadStubLog(medium / u"stubs.log");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].ProgramName(), u"SQLEXPR_x64_DEU.exe");
  EXPECT_FALSE(SavedRunState());
}

TEST(RestartOwed, ARecordThatSurvivesTheWizardsRestartEndsWith350WithoutAnotherRestart) {
  const SavedRunRestored savedRun;
  const ScopedRegistryKey pending(HKEY_LOCAL_MACHINE, kServicing, KEY_WOW64_64KEY);
  Medium medium;
  AddInstallers(medium);
  {
    SwitchedRun first(medium, u"/quiet /forcerestart \"/datadir=%M%\\Daten\" /log=%M%\\first.log");
    EXPECT_EQ(first.WaitForEnd(), 1641u);
  }
  EXPECT_TRUE(Holds(ReadBytes(medium / u"first.log"), "Restart started"));
  // Wine names the Unix user as the owner of the folders made for the wizard's copy: the shipped
  // program refuses them, as it would a folder an ordinary user made, and makes no entry.
  EXPECT_FALSE(SavedRunEntry());
  EXPECT_TRUE(Holds(ReadBytes(medium / u"first.log"),
                    "no RunOnce entry (the wizard's copy for an administrator's logon cannot be "
                    "kept: C:\\ProgramData\\Kelvo: it is owned by S-1-5-21-0-0-0-1000; the "
                    "deployment tool's next start of the same command goes on)"));
  EXPECT_FALSE(Exists(u"C:\\ProgramData\\Kelvo")) << "the refused folder is not left";

  EndWindowsSession();
  // As the deployment tool starts it again, from another folder. The saved run's log is a file
  // of the medium by now, so this one goes to the temporary folder: the result file names it.
  const OutFolder out(medium);
  WizardProcess after(medium / u"KelvoInstall.exe", u"C:\\windows",
                      WithStubLog(medium / u"stubs.log", {}),
                      u"/resume /quiet \"/result=" + (out / u"after.json") + u"\"");
  ASSERT_TRUE(after.WaitForExit(60000));
  EXPECT_EQ(after.ExitCode(), 350u);
  const JsonValue result = JsonReader::Parse(ReadBytes(out / u"after.json"));
  EXPECT_EQ(result["state"].String(), "paused");
  const std::string log = ReadBytes(Utf8ToText(result["log"].String()));
  EXPECT_TRUE(Holds(log, "Restart: still pending after the wizard's own restart: HKLM\\" +
                             TextToUtf8(kServicing)))
      << log;
  EXPECT_FALSE(Holds(log, "Restart started")) << log;
  EXPECT_TRUE(ReadStubLog(medium / u"stubs.log").empty());
}

}  // namespace
}  // namespace kelvo::test
