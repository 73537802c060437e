// Walks through a real run of the wizard and saves a picture of the window at every page, of the
// finished page after a run in which both installers failed, and of the checks' findings and the
// restart question, as BMP files in the folder given
// as the first argument; a second argument (ENG, IT) walks in that language, with its name before
// each file name. Used by scripts/make-screenshots.sh.
#include <windows.h>

#include <cstdio>
#include <string>

#include "support/InstallRoute.h"
#include "support/Medium.h"
#include "support/SavedRun.h"
#include "support/ScreenPicture.h"
#include "support/SqlSetupLogs.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"

namespace {

using namespace kelvo;
using namespace kelvo::test;

// Both installers fail, the SQL installer leaving its summary; the finished page says so.
void SaveFailedRun(const std::wstring& file, const kelvo::Text& language) {
  const SqlSetupLogs logs;
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
  medium.AddFolder(u"Daten");
  medium.WriteFile(u"summary.txt",
                   "Overall summary:\r\n"
                   "  Final result:                  Failed: see details below\r\n"
                   "  Exit message:                  The instance name SQLEXPRESS is already in "
                   "use.\r\n");
  InstallRun run(medium, {{u"KELVO_STUB_SETUP_EXIT", u"1603"},
                          {u"KELVO_STUB_SQLEXPR_X64_DEU_EXIT", u"0x84B40000"},
                          {u"KELVO_STUB_SQLEXPR_X64_DEU_SUMMARY", medium / u"summary.txt"}});
  if (language != u"DEU") run.Wizard().PickLanguage(language);
  run.ToStartPage(
      {.programFiles = true, .sql = kelvo::test::SqlChoice{.databasePath = medium / u"Daten"}});
  run.Install();
  SaveWindowPicture(run.Wizard().Window(), file);
}

// What the checks found before the run (too little space, and database files already in the
// folder), and the question after the setup program asked for a restart.
void SaveChecksAndRestart(const std::wstring& out, const kelvo::Text& language) {
  // The run saved for after the restart is put back out of the registry.
  const SavedRunRestored savedRun;
  const struct {
    const wchar_t* file;
    Environment environment;
    std::string settings;
    const char16_t* title;
    const char* databaseFile;  // left in the database folder; null: none
  } shots[] = {
      {L"4b-checks.bmp",
       {},
       "[Checks]\r\nMinimumFreeSpaceMB=999999999\r\n",
       u"Fehler",
       "Daten\\alt.mdf"},
      {L"4c-restart-offer.bmp", {{u"KELVO_STUB_SETUP_EXIT", u"3010"}}, {}, u"Auswahl", nullptr},
  };
  for (const auto& shot : shots) {
    Medium medium;
    medium.AddStub(u"Setup\\Setup.exe");
    medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
    medium.AddFolder(u"Daten");
    if (shot.databaseFile != nullptr) medium.WriteFile(Utf8ToText(shot.databaseFile), "database");
    if (!shot.settings.empty()) medium.WriteFile(u"KelvoInstall.ini", shot.settings);
    InstallRun run(medium, shot.environment);
    if (language != u"DEU") run.Wizard().PickLanguage(language);
    run.ToStartPage(
        {.programFiles = true, .sql = kelvo::test::SqlChoice{.databasePath = medium / u"Daten"}});
    run.Wizard().PostClick(id::kInstall);
    if (HWND dialog = run.Wizard().WaitForDialog(shot.title, 10000)) {
      SaveWindowPicture(dialog, out + shot.file);
      ::PostMessageW(dialog, WM_CLOSE, 0, 0);
    }
  }
}

// Every page of a good run; false when the wizard did not come up.
bool SaveGoodRun(const std::wstring& out, const std::wstring& language) {
  // A folder an operator would choose for the database, not one inside the temporary medium;
  // the tour creates it, as the operator's Yes does, and takes it away again.
  const kelvo::Text dataFolder = u"C:\\Kelvo Daten";
  RemoveTree(dataFolder);
  Medium medium;
  medium.AddFolder(u"SqlExpressX64");
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
  WizardProcess wizard(medium, {{u"KELVO_STUB_SLEEP_MS", u"2500"}});
  const HWND window = wizard.Window();
  if (window == nullptr) return false;

  if (language == L"DEU") {
    for (const kelvo::Text& other : {kelvo::Text(u"ENG"), kelvo::Text(u"IT")}) {
      wizard.PickLanguage(other);
      SaveWindowPicture(window, out + L"welcome-" + kelvo::win32::Wide(other) + L".bmp");
    }
  }
  wizard.PickLanguage(kelvo::win32::FromWide(language.c_str()));
  SaveWindowPicture(window, out + L"1-welcome.bmp");
  wizard.Click(id::kWelcomeNext);
  SaveWindowPicture(window, out + L"2-program-files.bmp");
  wizard.Click(id::kNext2);
  wizard.SetText(id::kDatabasePath, dataFolder);
  SaveWindowPicture(window, out + L"3-database-server.bmp");
  wizard.Click(id::kNext3);
  if (HWND question = wizard.WaitForDialog(u"Auswahl", 3000)) {
    SaveWindowPicture(question, out + L"3a-create-question.bmp");
    ::PostMessageW(question, WM_COMMAND, 6, 0);  // Yes
  }
  WaitUntil([&] { return wizard.Page() == WizardPage::Start; }, 5000);
  SaveWindowPicture(window, out + L"4-start.bmp");
  wizard.PostClick(id::kInstall);
  ::Sleep(1200);
  SaveWindowPicture(window, out + L"4a-installing.bmp");
  WaitUntil([&] { return wizard.Page() == WizardPage::Finished; }, 20000);
  SaveWindowPicture(window, out + L"5-finished.bmp");
  RemoveTree(dataFolder);
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: screenshot_tour OUTPUT_FOLDER [ENG|IT]\n", stderr);
    return 2;
  }
  const std::wstring language = argc > 2 ? argv[2] : L"DEU";
  const std::wstring out =
      std::wstring(argv[1]) + L"\\" + (language == L"DEU" ? L"" : language + L"-");
  if (!SaveGoodRun(out, language)) return 1;
  SaveFailedRun(out + L"5b-finished-failed.bmp", kelvo::win32::FromWide(language.c_str()));
  SaveChecksAndRestart(out, kelvo::win32::FromWide(language.c_str()));
  return 0;
}
