#include "e2e/run/RunFixture.h"

#include <stdexcept>

#include "dialogs/ReplaceTokens.h"
#include "support/WindowFinder.h"
#include "win32/WideText.h"

namespace kelvo::test {

namespace {

// A bound for a whole run with slow stubs, not a measurement.
constexpr DWORD kRunLimitMs = 60000;

}  // namespace

void AddInstallers(const Medium& medium) {
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpress\\SQLEXPR_x86_DEU.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
}

SwitchedRun::SwitchedRun(const Medium& medium, const Text& arguments,
                         const Environment& environment)
    : stubLog_(medium / u"stubs.log"),
      wizard_(medium, WithStubLog(stubLog_, environment),
              ReplaceTokens(arguments, u"%M%", medium.Path(), 0, false)) {}

DWORD SwitchedRun::WaitForEnd(std::vector<std::wstring>* shown) {
  const bool ended = WaitUntil(
      [&] {
        if (shown != nullptr) {
          for (HWND window : TopLevelWindowsOf(wizard_.ProcessId())) {
            if (::IsWindowVisible(window)) shown->push_back(ClassName(window));
          }
        }
        return wizard_.WaitForExit(0);
      },
      kRunLimitMs);
  if (!ended) throw std::runtime_error("the wizard did not end");
  return wizard_.ExitCode();
}

}  // namespace kelvo::test
