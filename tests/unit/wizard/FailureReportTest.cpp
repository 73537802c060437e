// Why each step failed, in words, and the SQL installer's own reason from its summary: on the
// finished page and in the log.
#include <gtest/gtest.h>

#include "unit/wizard/WizardFixture.h"
#include "wizard/finish/FailureReasons.h"
#include "wizard/finish/SummaryChoice.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::test {
namespace {

TEST(FailureReasons, SayWhatHappenedInWords) {
  const FakeStrings strings;
  PlanStep sql;
  sql.mediumName = u"SqlExpressX64\\SQLEXPR_x64_DEU.exe";
  const auto windowsInstaller = ExitCodeDialect::WindowsInstaller;
  const auto sqlSetup = ExitCodeDialect::SqlServerSetup;
  const Text seeSummary = u"Fehler, siehe die Zusammenfassung des Installationsprogramms";
  const struct {
    const char* name;
    Text reason;
    Text expected;
  } cases[] = {
      {"a failure code", ExitReason(1603, windowsInstaller, strings),
       u"mit dem Exit-Code 1603 beendet (Fehler)"},
      {"the SQL installer's failure", ExitReason(1603, sqlSetup, strings),
       u"mit dem Exit-Code 1603 beendet (" + seeSummary + u")"},
      {"the SQL installer's own code", ExitReason(0x84B40000, sqlSetup, strings),
       u"mit dem Exit-Code 0x84B40000 beendet (" + seeSummary + u")"},
      {"another installation", ExitReason(1618, sqlSetup, strings),
       u"mit dem Exit-Code 1618 beendet (eine andere Installation läuft)"},
      {"cancelled", ExitReason(1602, windowsInstaller, strings),
       u"mit dem Exit-Code 1602 beendet (abgebrochen)"},
      {"missing", MissingReason(sql, strings), u"fehlt: SqlExpressX64\\SQLEXPR_x64_DEU.exe"},
      {"not started",
       NotStartedReason(ErrorReason({193, u"Keine gültige Win32-Anwendung."}, strings), strings),
       u"konnte nicht gestartet werden: Fehler 193 (Keine gültige Win32-Anwendung.)"},
      {"an error without the system's text", ErrorReason({5, u""}, strings), u"Fehler 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextToUtf8(c.reason), TextToUtf8(c.expected));
  }
}

const Text kSummary =
    u"C:\\Program Files\\Microsoft SQL Server\\160\\Setup Bootstrap\\Log\\Summary.txt";
const Text kStepLine =
    u"- <b>Microsoft SQL-Server</b>: mit dem Exit-Code 0x84B40000 beendet (Fehler, siehe die "
    u"Zusammenfassung des Installationsprogramms)";

// Where the installer keeps its summaries, when none of this step gives a reason.
const Text kSummaryPlace =
    u"<BR>Die Zusammenfassung des SQL-Server-Setups (Summary.txt) liegt im Ordner "
    u"%ProgramFiles%\\Microsoft SQL Server\\&lt;Version&gt;\\Setup Bootstrap\\Log.";

// A step's start as the file system counts time; summaries a little older still count.
constexpr std::uint64_t kStepStart = 1'000'000'000;

struct SummaryCase {
  const char* name;
  std::optional<SetupSummaryFile> summary;
  std::uint64_t written;  // the step starts at kStepStart
  Text pageLines;         // after the step's line
  std::string logLine;
};

// The SQL installer fails with a summary written during its step: its reason is on the page and
// in the log. One written before the step, or none, costs only the line.
TEST(FailureReport, TheSqlInstallersOwnReasonFromTheSummaryOfThisStep) {
  const SummaryCase cases[] = {
      {"written during the step",
       SetupSummaryFile{kSummary, "  Exit message: Setting <SAPWD> & more refused\r\n", ""},
       kStepStart - kSummaryTimeSlack,
       u"<BR>Das Installationsprogramm meldet: „Setting &lt;SAPWD&gt; &amp; more refused“<BR>"
       u"Zusammenfassung: " +
           kSummary,
       "SQL Server setup summary: " + TextToUtf8(kSummary) +
           "\r\n\tSetting <SAPWD> & more refused\r\n"},
      {"written before the step", SetupSummaryFile{kSummary, "  Exit message: old\r\n", ""},
       kStepStart - kSummaryTimeSlack - 1, kSummaryPlace,
       "SQL Server setup summary: none written during the step\r\n"},
      {"none", std::nullopt, kStepStart, kSummaryPlace,
       "SQL Server setup summary: none written during the step"},
      {"holding no reason", SetupSummaryFile{kSummary, "Overall summary:\r\n", ""}, kStepStart,
       kSummaryPlace,
       "SQL Server setup summary: " + TextToUtf8(kSummary) +
           "\r\n\t(no exit message, error description or final result)\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRig rig;
    ASSERT_TRUE(rig.runLog.Open({u"C:\\Temp\\k.log", u"C:\\Temp", rig.medium}, rig.files));
    rig.files.files = {rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")};
    rig.view.boxes = {{CheckBox::chkSQLServer, true}};
    rig.launcher.script = {{{{}, 0x84B40000}}};
    rig.summaries.now = kStepStart;
    rig.summaries.summary = c.summary;
    rig.summaries.written = c.written;
    Wizard wizard = rig.Make();

    wizard.btnStartClick();

    const Text& html = rig.view.finishedReport.html;
    const std::size_t line = html.find(kStepLine);
    ASSERT_NE(line, Text::npos) << TextToUtf8(html);
    EXPECT_TRUE(
        html.substr(line + kStepLine.size()).starts_with(c.pageLines + u"<BR>Was zu tun ist: "))
        << TextToUtf8(html);
    EXPECT_NE(rig.logFile.bytes.find(c.logLine), std::string::npos) << rig.logFile.bytes;
  }
}

TEST(FailureReport, TheSetupProgramsFailureLooksForNoSummary) {
  WizardRig rig;
  ASSERT_TRUE(rig.runLog.Open({u"C:\\Temp\\k.log", u"C:\\Temp", rig.medium}, rig.files));
  rig.files.files = {rig.OnMedium(u"Setup\\Setup.exe")};
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}};
  rig.launcher.script = {{{{}, 1603}}};
  rig.summaries.summary = SetupSummaryFile{kSummary, "  Exit message: not this one\r\n", ""};
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  EXPECT_EQ(rig.view.finishedReport.html.find(u"not this one"), Text::npos);
  EXPECT_EQ(rig.logFile.bytes.find("summary"), std::string::npos);
}

}  // namespace
}  // namespace kelvo::test
