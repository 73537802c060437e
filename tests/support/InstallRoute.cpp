#include "support/InstallRoute.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "support/WindowFinder.h"

namespace kelvo::test {

namespace {

// A bound for a whole run with slow stubs, not a measurement.
constexpr DWORD kRunLimitMs = 60000;

}  // namespace

Text StubLogOf(const Medium& medium) {
  return medium / u"stubs.log";
}

InstallRun::InstallRun(const Medium& medium, const Environment& environment, const Text& startIn)
    : log_(StubLogOf(medium)),
      wizard_(medium / u"KelvoInstall.exe", startIn.empty() ? medium.Path() : startIn,
              WithStubLog(log_, environment)) {
  if (wizard_.Window() == nullptr) throw std::runtime_error("the wizard window did not appear");
}

void InstallRun::ToStartPage(const RunChoices& choices) {
  wizard_.Click(id::kWelcomeNext);
  if (!choices.programFiles) wizard_.Click(id::kNoProgramFiles);
  wizard_.Click(id::kNext2);
  if (wizard_.Page() == WizardPage::SqlServer) {
    if (choices.sql) {
      if (choices.sql->x86) wizard_.Click(id::kVersion32);
      wizard_.SetText(id::kDatabasePath, choices.sql->databasePath);
    } else {
      wizard_.Click(id::kNoSqlServer);
    }
    wizard_.Click(id::kNext3);
  }
  if (wizard_.Page() != WizardPage::Start) throw std::runtime_error("not on the start page");
}

std::vector<SeenBox> InstallRun::Install(const std::wstring& choice) {
  // The click returns when its handler has ended; meanwhile each box it shows is answered.
  std::atomic<bool> ended = false;
  std::thread click([&] {
    wizard_.Click(id::kInstall, INFINITE);
    ended = true;
  });
  std::vector<SeenBox> seen;
  const bool inTime = WaitUntil(
      [&] {
        for (HWND window : TopLevelWindowsOf(wizard_.ProcessId())) {
          if (window != wizard_.Window() && ::IsWindowVisible(window) &&
              ClassName(window) == L"#32770") {
            seen.push_back(ReadBox(window));
            if (choice.empty() || !ClickButton(window, choice)) {
              Acknowledge(window);
            } else {
              WaitForWindowGone(window);
            }
          }
        }
        return ended.load();
      },
      kRunLimitMs);
  if (!inTime) {
    // Ends the stuck wizard so that the click's thread returns.
    const win32::UniqueKernelHandle process(
        ::OpenProcess(PROCESS_TERMINATE, FALSE, wizard_.ProcessId()));
    ::TerminateProcess(process.get(), 1);
  }
  click.join();
  if (!inTime) throw std::runtime_error("the run did not end");
  return seen;
}

}  // namespace kelvo::test
