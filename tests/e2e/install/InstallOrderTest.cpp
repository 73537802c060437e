// The installers started by "Installieren": which, in what order, from where and with what.
#include <gtest/gtest.h>

#include "support/InstallRoute.h"

namespace kelvo::test {
namespace {

Text ParentFolder(const Text& path) {
  return path.substr(0, path.find_last_of(u'\\'));
}

TEST(InstallOrder, TheSetupProgramEndsBeforeTheSqlInstallerStarts) {
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
  medium.AddFolder(u"Daten");
  // The setup program takes its time; the installer must not start before it has ended.
  InstallRun run(medium, {{u"KELVO_STUB_SETUP_SLEEP_MS", u"2500"}});
  run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
  EXPECT_TRUE(run.Install().empty()) << "no box";

  EXPECT_EQ(run.Wizard().Page(), WizardPage::Finished);
  const auto log = run.Log();
  ASSERT_EQ(log.size(), 2U);
  EXPECT_EQ(log[0].ProgramName(), u"Setup.exe");
  EXPECT_EQ(log[1].ProgramName(), u"SQLEXPR_x64_DEU.exe");
  EXPECT_GE(log[1].start, log[0].end);
  EXPECT_EQ(log[0].directory, medium / u"Setup");
  EXPECT_EQ(log[1].directory, medium / u"SqlExpressX64");
  EXPECT_TRUE(log[0].Parameters().empty()) << "the setup program gets no parameters";
}

TEST(InstallOrder, OnlyTheChosenInstallersRunFromTheirFolders) {
  const struct {
    const char* name;
    bool programFiles;
    bool sql;
    bool x86;
    std::vector<Text> started;  // as each one's folder\file
  } cases[] = {
      {"both, 64-bit",
       true,
       true,
       false,
       {u"Setup\\Setup.exe", u"SqlExpressX64\\SQLEXPR_x64_DEU.exe"}},
      {"only the server, 32-bit", false, true, true, {u"SqlExpress\\SQLEXPR_x86_DEU.exe"}},
      {"only the program files", true, false, false, {u"Setup\\Setup.exe"}},
      {"neither", false, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    for (const auto* stub : {u"Setup\\Setup.exe", u"SqlExpress\\SQLEXPR_x86_DEU.exe",
                             u"SqlExpressX64\\SQLEXPR_x64_DEU.exe"}) {
      medium.AddStub(stub);
    }
    medium.AddFolder(u"Daten");
    InstallRun run(medium);
    RunChoices choices{.programFiles = c.programFiles, .sql = {}};
    if (c.sql) choices.sql = SqlChoice{.x86 = c.x86, .databasePath = medium / u"Daten"};
    run.ToStartPage(choices);
    EXPECT_TRUE(run.Install().empty()) << "no box";

    EXPECT_EQ(run.Wizard().Page(), WizardPage::Finished);
    EXPECT_FALSE(run.Wizard().Visible(id::kWaitPanel));
    std::vector<Text> started;
    for (const auto& record : run.Log()) {
      started.push_back(record.program.substr(medium.Path().size() + 1));
      EXPECT_EQ(record.directory, ParentFolder(record.program));
    }
    EXPECT_EQ(started, c.started);
  }
}

// What follows "/INSTANCEDIR=" on the raw command line, and the argv the installer sees.
struct PathCase {
  const char* name;
  Text folder;         // below the medium
  Text typed;          // appended to the medium's path in the path box
  Text onCommandLine;  // the typed text as it stands on the command line, after the medium
  bool quoted;         // whether the whole path stands in quotes there
};

TEST(InstallOrder, TheSqlInstallerGetsItsCommandLineAndThePathArrivesIntact) {
  const PathCase cases[] = {
      {"plain", u"Daten", u"\\Daten", u"\\Daten", false},
      {"trailing backslash", u"Daten", u"\\Daten\\", u"\\Daten\\", false},
      {"blanks", u"Data Base", u"\\Data Base", u"\\Data Base", true},
      {"blanks and trailing backslash", u"Data Base", u"\\Data Base\\", u"\\Data Base\\\\", true},
      {"umlauts", u"Datenbänke Größe", u"\\Datenbänke Größe", u"\\Datenbänke Größe", true},
  };
  const Text fixed =
      u"/ACTION=INSTALL /IACCEPTSQLSERVERLICENSETERMS=True /UIMODE=AutoAdvance "
      u"/INSTANCENAME=SQLEXPRESS /SAPWD=QelBurow /TCPENABLED=1 "
      u"/SQLSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" "
      u"/AGTSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" "
      u"/ASSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" "
      u"/ISSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" "
      u"/RSSVCACCOUNT=\"NT AUTHORITY\\SYSTEM\" /INSTANCEDIR=";
  ASSERT_EQ(fixed.size(), 321U);
  const Text tail =
      u" /SECURITYMODE=SQL /ADDCURRENTUSERASSQLADMIN=True /FEATURES=SQL,SQLEngine,Tools,SSMS";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    ASSERT_EQ(medium.Path().find(u' '), Text::npos) << "the table expects a medium without blanks";
    medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
    medium.AddFolder(c.folder);
    InstallRun run(medium);
    const Text typed = medium.Path() + c.typed;
    run.ToStartPage({.programFiles = false, .sql = SqlChoice{.databasePath = typed}});
    EXPECT_TRUE(run.Install().empty()) << "no box";
    ASSERT_EQ(run.Wizard().Page(), WizardPage::Finished);

    const auto log = run.Log();
    ASSERT_EQ(log.size(), 1U);
    const Text path = medium.Path() + c.onCommandLine;
    const Text expected = fixed + (c.quoted ? u"\"" + path + u"\"" : path) + tail;
    const Text& raw = log[0].commandLine;
    ASSERT_GT(raw.size(), expected.size());
    EXPECT_EQ(raw.substr(raw.size() - expected.size() - 1), u" " + expected);

    // Each service account arrives as one argument.
    std::vector<Text> argv = {u"/ACTION=INSTALL",     u"/IACCEPTSQLSERVERLICENSETERMS=True",
                              u"/UIMODE=AutoAdvance", u"/INSTANCENAME=SQLEXPRESS",
                              u"/SAPWD=QelBurow",     u"/TCPENABLED=1"};
    for (const auto* account :
         {u"SQLSVCACCOUNT", u"AGTSVCACCOUNT", u"ASSVCACCOUNT", u"ISSVCACCOUNT", u"RSSVCACCOUNT"}) {
      argv.push_back(u"/" + Text(account) + u"=NT AUTHORITY\\SYSTEM");
    }
    argv.push_back(u"/INSTANCEDIR=" + typed);
    for (const auto* rest : {u"/SECURITYMODE=SQL", u"/ADDCURRENTUSERASSQLADMIN=True",
                             u"/FEATURES=SQL,SQLEngine,Tools,SSMS"}) {
      argv.push_back(rest);
    }
    EXPECT_EQ(log[0].Parameters(), argv);
  }
}

}  // namespace
}  // namespace kelvo::test
