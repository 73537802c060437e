// The run as data: the plan that /plan shows is the one the run carries out.
#include <gtest/gtest.h>

#include "unit/wizard/CaseName.h"
#include "unit/wizard/CommandLineParsing.h"
#include "unit/wizard/FakeFileSystem.h"
#include "unit/wizard/FakeServices.h"
#include "wizard/run/PlanText.h"
#include "wizard/run/RunPlan.h"
#include "wizard/run/Switches.h"

namespace kelvo::test {
namespace {

// The medium root; every expected program path below starts with it.
const Text kMedium = u"E:\\Kelvo";

struct PlanCase {
  const char* name;
  // Braced as {program files, database server, third value, database folder}. The cases show a
  // third value of 0 choosing the x86 installer, while 1 and -1 choose the x64 one.
  PlanChoices choices;
  RunMode mode;
  std::vector<Text> programs;
  Text setupParameters;  // when the setup program runs
  Text sqlDisplay;       // the SQL installer's display switch, when it runs
};

// Runs one plan per PlanCase and checks its steps against the choices and the mode.
class Plan : public testing::TestWithParam<PlanCase> {};

TEST_P(Plan, StepsLinesAndFoldersFollowTheChoicesAndTheMode) {
  const PlanCase& c = GetParam();
  Settings settings;
  // Distinct quiet and passive setup arguments show which one each mode picks; the interactive
  // mode passes neither.
  settings.setupQuietArguments = u"/S";
  settings.setupPassiveArguments = u"/passive";
  const RunPlan plan = MakeRunPlan(c.choices, settings, c.mode, kMedium);
  std::vector<Text> programs;
  for (const PlanStep& step : plan.steps) {
    programs.push_back(step.program);
    // A step's program is its folder joined with the medium name minus the part up to the first
    // backslash. For example, folder E:\Kelvo\Setup plus Setup\Setup.exe gives
    // E:\Kelvo\Setup\Setup.exe.
    EXPECT_EQ(step.program,
              step.folder + u"\\" + step.mediumName.substr(step.mediumName.find(u'\\') + 1));
    if (step.kind == StepKind::ProgramFiles) {
      EXPECT_EQ(step.parameters, c.setupParameters);
      // The setup program needs no folder made before it starts; only the SQL step does.
      EXPECT_TRUE(step.requiredFolders.empty());
    } else {
      // The display switch is the third argument, after /ACTION=INSTALL and
      // /IACCEPTSQLSERVERLICENSETERMS=True, as the plan text below shows.
      const auto args = ParseArguments(step.parameters);
      EXPECT_EQ(args[2], c.sqlDisplay);
      EXPECT_EQ(step.requiredFolders, std::vector<Text>{c.choices.databasePath});
      // The SQL step's exit codes are read in the SQL setup dialect, in which some codes that fail
      // under the Windows Installer dialect mean a restart is needed.
      EXPECT_EQ(step.exitCodes, ExitCodeDialect::SqlServerSetup);
    }
  }
  // Checks the order too: the setup program comes first, then the SQL installer, and an empty
  // choice gives no steps.
  EXPECT_EQ(programs, c.programs);
}

const Text kSetup = u"E:\\Kelvo\\Setup\\Setup.exe";
const Text kSql64 = u"E:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe";
// Per mode, the SQL display switch is /UIMODE=AutoAdvance when interactive, /QS when passive and
// /Q when quiet.
const Text kSql86 = u"E:\\Kelvo\\SqlExpress\\SQLEXPR_x86_DEU.exe";

// clang-format off
INSTANTIATE_TEST_SUITE_P(RunPlan, Plan, testing::Values(
  PlanCase{"Nothing", {false, false, 1, u""}, RunMode::Quiet, {}, u"", u""},
  PlanCase{"BothInteractive", {true, true, 1, u"D:\\DB"}, RunMode::Interactive,
           {kSetup, kSql64}, u"", u"/UIMODE=AutoAdvance"},
  PlanCase{"BothPassive", {true, true, 1, u"D:\\DB"}, RunMode::Passive, {kSetup, kSql64},
           u"/passive", u"/QS"},
  PlanCase{"BothQuiet", {true, true, 1, u"D:\\DB"}, RunMode::Quiet, {kSetup, kSql64}, u"/S",
           u"/Q"},
  PlanCase{"Sql32Only", {false, true, 0, u"D:\\DB"}, RunMode::Quiet, {kSql86}, u"", u"/Q"},
  PlanCase{"NoVersionIs64Bit", {false, true, -1, u"D:\\DB"}, RunMode::Quiet, {kSql64}, u"",
           u"/Q"}),
  CaseName<PlanCase>);
// clang-format on

// The masked line differs from the real one in the password's value alone, whatever the
// password holds: masking by where a secret stands, never by its text.
TEST(PlanMasking, OnlyThePasswordsValueIsReplaced) {
  // Each password also occurs elsewhere on the line: 3 and Setup in the database folder, Express
  // in the instance name and /, " and * as argument or mask characters. Masking by text
  // replacement would alter those other arguments.
  for (const Text password : {u"3", u"a", u"Setup", u"/", u"\"", u"*", u"Express x"}) {
    Settings settings;
    settings.saPassword = password;
    const RunPlan plan =
        MakeRunPlan({false, true, 1, u"D:\\Setup 3"}, settings, RunMode::Quiet, kMedium);
    const auto real = ParseArguments(plan.steps[0].parameters);
    const auto masked = ParseArguments(plan.steps[0].maskedParameters);
    // Equal counts show the masked line splits into the same arguments, so an odd password cannot
    // shift or merge them.
    ASSERT_EQ(real.size(), masked.size());
    for (std::size_t i = 0; i < real.size(); ++i) {
      // Matched by prefix, since the value varies from case to case.
      if (real[i].starts_with(u"/SAPWD=")) {
        EXPECT_EQ(real[i], u"/SAPWD=" + password);
        EXPECT_EQ(masked[i], u"/SAPWD=********");
      } else {
        EXPECT_EQ(masked[i], real[i]) << TextToUtf8(password);
      }
    }
  }
}

// Checks the text /plan prints: each step's program, working folder and command line, the folders
// to create and the checks, with the password masked.
TEST(PlanText, NamesProgramsFoldersLinesFoldersToCreateAndChecksButNoSecret) {
  Settings settings;
  settings.saPassword = u"Geheim!9";
  FakeFileSystem files;
  // Only the drive exists, so D:\Daten is listed as a folder that would be created.
  files.dirs = {u"D:"};
  FakeStrings strings;
  const Text text =
      PlanText(MakeRunPlan({true, true, 1, u"D:\\Daten"}, settings, RunMode::Quiet, kMedium),
               strings, files);
  // The setup command line is the quoted program alone, since default Settings give no quiet
  // arguments. With no KelvoInstall.sha256 among the fake files, the text says the medium is not
  // checked.
  for (const char* expected :
       {"Kelvo-Installation – Ablauf der Installation (/quiet)\r\n\r\n1. Programmdateien\r\n"
        "   Programm: E:\\Kelvo\\Setup\\Setup.exe\r\n   Arbeitsordner: E:\\Kelvo\\Setup\r\n"
        "   Befehlszeile: \"E:\\Kelvo\\Setup\\Setup.exe\"\r\n",
        "2. Microsoft SQL-Server\r\n",
        "   Befehlszeile: \"E:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe\" /ACTION=INSTALL "
        "/IACCEPTSQLSERVERLICENSETERMS=True /Q /INSTANCENAME=SQLEXPRESS /SAPWD=******** ",
        "Ordner, die angelegt würden:\r\n   D:\\Daten\r\n",
        "Vor dem Start wird geprüft:\r\n   das Medium wird nicht geprüft: KelvoInstall.sha256 "
        "fehlt\r\n   ob Setup\\Setup.exe auf dem Medium vorhanden ist\r\n",
        "   ob der SQL-Server \"SQLEXPRESS\" schon installiert ist\r\n"}) {
    EXPECT_NE(TextToUtf8(text).find(expected), std::string::npos) << expected << "\n"
                                                                  << TextToUtf8(text);
  }
  // The search covers the whole text, so no section may show the SA password.
  EXPECT_EQ(text.find(u"Geheim"), Text::npos);
}

// Checks the machine checks listed before the database server, and how each mode and switch set
// handles a restart that a step asks for.
TEST(PlanText, ListsTheMachinesChecksAndWhatARestartBetweenTheStepsDoes) {
  FakeFileSystem files;
  FakeStrings strings;
  Settings settings;
  // The free-space line shows this setting's value.
  settings.minimumFreeSpaceMB = u"8000";
  const struct {
    const char* name;
    RunMode mode;
    std::vector<Text> arguments;
    std::string restart;
  } cases[] = {
      {"interactive",
       RunMode::Interactive,
       {},
       "Auswahl zwischen Neustart, Fortfahren ohne Neustart und Fortsetzung nach dem nächsten "
       "Neustart"},
      {"quiet", RunMode::Quiet, {}, "Ende mit 3010; nach dem Neustart setzt die Anmeldung"},
      {"forced", RunMode::Passive, {u"/forcerestart"}, "Neustart des Computers (/forcerestart)"},
      {"skipped",
       RunMode::Quiet,
       {u"/skip=pending-restart,sa-password"},
       "weiter ohne Neustart (/skip=pending-restart)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Switches options = ParseSwitches(c.arguments).switches;
    const std::string text = TextToUtf8(
        PlanText(MakeRunPlan({true, true, 1, u"D:\\Daten"}, settings, c.mode, kMedium, options),
                 strings, files));
    // Computed from the parsed switches, so the expected check lines follow what ParseSwitches
    // made of /skip.
    const bool skipped = options.Skips(u"pending-restart");
    for (const std::string& expected :
         {std::string("Vor dem Datenbankserver wird am Computer geprüft:\r\n   ") +
              (skipped ? "pending-restart: übersprungen (/skip)"
                       : "pending-restart: ob ein Neustart aussteht"),
          std::string("   free-space: ob mindestens 8000 MB frei sind auf dem Systemlaufwerk"),
          std::string(skipped ? "   sa-password: übersprungen (/skip)\r\n"
                              : "   sa-password: ob die Kennwortrichtlinie das SA-Kennwort "
                                "annimmt\r\n"),
          std::string("   sector-size: ob das Laufwerk des Datenbankordners Sektoren von "
                      "höchstens 4 KB hat\r\n"),
          "Verlangt ein Programm einen Neustart und folgen weitere: " + c.restart}) {
      EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
  }
  // Without the database server there is nothing to check and nothing after a restart.
  const std::string setupOnly = TextToUtf8(PlanText(
      MakeRunPlan({true, false, 1, {}}, settings, RunMode::Quiet, kMedium), strings, files));
  EXPECT_EQ(setupOnly.find("am Computer geprüft"), std::string::npos);
  EXPECT_EQ(setupOnly.find("Verlangt ein Programm einen Neustart"), std::string::npos);
}

// An empty plan still shows its mode, says no program starts and shows the folder list as keine.
TEST(PlanText, AnEmptyPlanSaysSo) {
  FakeFileSystem files;
  FakeStrings strings;
  const Text text =
      PlanText(MakeRunPlan({}, Settings(), RunMode::Interactive, kMedium), strings, files);
  EXPECT_NE(TextToUtf8(text).find("(mit Fenster)\r\n\r\nEs wird kein Programm gestartet.\r\n"
                                  "Ordner, die angelegt würden:\r\n   keine\r\n"),
            std::string::npos)
      << TextToUtf8(text);
}

// The plan tells what the run will do: the language it speaks, the steps a saved run has done,
// and the configuration program when it will start.
TEST(PlanText, LanguageDoneStepsAndTheConfigurationProgram) {
  FakeFileSystem files;
  FakeStrings strings;
  Settings settings;
  settings.configPassword = u"Geheim!9";
  // The plan is built first, and then its language, a done step and the configuration start are
  // set on it by hand, since PlanText reads them from the plan.
  RunPlan plan = MakeRunPlan({true, true, 1, u"D:\\Daten"}, settings, RunMode::Quiet, kMedium);
  plan.language = u"ENG";
  plan.languageRefused = u"FRA";
  // The first step is done before a restart, so the text marks it and leaves out its command line.
  plan.steps[0].doneBeforeRestart = true;
  // Gives three candidate program paths under C:\PF, listed with oder, and a command line with the
  // configuration password masked.
  plan.configuration = ConfigurationOf(settings, u"C:\\PF");
  const std::string text = TextToUtf8(PlanText(plan, strings, files));
  for (const std::string& expected :
       {std::string("(/quiet)\r\nSprache der Oberfläche: ENG – die Sprachdaten für /lang=FRA "
                    "sind nicht verwendbar\r\n"),
        std::string("1. Programmdateien\r\n   vor dem Neustart erledigt: wird nicht noch einmal "
                    "gestartet\r\n\r\n2. Microsoft SQL-Server\r\n   Programm:"),
        std::string("Danach wird das Konfigurationsprogramm gestartet (/config=yes):\r\n"
                    "   Programm: C:\\PF\\Brenholt\\Kelvo\\KelvoConfig.exe oder "
                    "C:\\PF\\Brenholt\\Tarvok\\KelvoConfig.exe oder "
                    "C:\\PF\\Brenholt\\Quendo\\KelvoConfig.exe\r\n"
                    "   Befehlszeile: /U=Admin /P=********\r\n")}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  // Setup\Setup.exe followed by a quote would only appear in a command line, so its absence shows
  // the done step has none.
  EXPECT_EQ(text.find("Setup\\Setup.exe\""), std::string::npos) << "a done step's command line";
  EXPECT_EQ(text.find("Geheim"), std::string::npos);

  // In the interactive mode the configuration program starts from Beenden and the line reads so;
  // with no refused language, the language line ends at ENG.
  plan.mode = RunMode::Interactive;
  plan.languageRefused.clear();
  const std::string interactive = TextToUtf8(PlanText(plan, strings, files));
  EXPECT_NE(interactive.find("Sprache der Oberfläche: ENG\r\n"), std::string::npos);
  EXPECT_NE(interactive.find("Danach startet \"Beenden\" das Konfigurationsprogramm:"),
            std::string::npos);
}

// One exit code, the dialect it is read in and the reading expected.
struct CodeCase {
  std::uint32_t code;
  ExitCodeDialect dialect;
  ExitReading reading;
};

TEST(ExitCodes, ReadAsTheInstallersMeanThem) {
  using enum ExitReading;
  const auto sql = ExitCodeDialect::SqlServerSetup;
  const auto msi = ExitCodeDialect::WindowsInstaller;
  // The same 0x84BE0BC2 reads RestartRequired as SQL setup but Failure as Windows Installer. Under
  // SQL setup, 0x84BE0BC2 and 0x80000BC2 read RestartRequired, while changing the top bits
  // (0xC0000BC2, 0x00010BC2, 0x04BE0BC2) or the low part (0x84BE0BC3) reads Failure.
  for (const CodeCase& c : std::vector<CodeCase>{{0, msi, Success},
                                                 {3010, msi, RestartRequired},
                                                 {1641, sql, RestartInitiated},
                                                 {1618, msi, AnotherInstallation},
                                                 {1602, sql, Cancelled},
                                                 {1603, msi, Failure},
                                                 {0x84BE0BC2, sql, RestartRequired},
                                                 {0x80000BC2, sql, RestartRequired},
                                                 {0x84BE0BC2, msi, Failure},
                                                 {0xC0000BC2, sql, Failure},
                                                 {0x00010BC2, sql, Failure},
                                                 {0x04BE0BC2, sql, Failure},
                                                 {0x84BE0BC3, sql, Failure},
                                                 {0x84B40000, sql, Failure},
                                                 {0xC0000005, sql, Failure}}) {
    // The code is printed on failure so that a failing row can be found.
    EXPECT_EQ(ReadExitCode(c.code, c.dialect), c.reading) << c.code;
  }
}

}  // namespace
}  // namespace kelvo::test
