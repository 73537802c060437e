// The download hint on the database-server page: the shell is asked to open the vendor's page.
// A stub registered as the https handler records the address that arrives.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "support/Medium.h"
#include "support/RealInput.h"
#include "support/StubLog.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

constexpr wchar_t kHandlerKey[] = L"Software\\Classes\\https\\shell\\open\\command";

std::optional<std::wstring> HandlerCommand() {
  wchar_t value[1024] = {};
  DWORD size = sizeof value;
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, kHandlerKey, nullptr, RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(value);
}

void SetHandlerCommand(const std::wstring& command) {
  if (::RegSetKeyValueW(HKEY_LOCAL_MACHINE, kHandlerKey, nullptr, REG_SZ, command.c_str(),
                        static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t))) !=
      ERROR_SUCCESS) {
    throw std::runtime_error("cannot register the browser");
  }
}

// The stub opens https addresses while the object lives; the earlier handler comes back after.
class RegisteredBrowser {
 public:
  explicit RegisteredBrowser(const Text& program) : earlier_(HandlerCommand()) {
    SetHandlerCommand(L"\"" + std::wstring(win32::Wide(program)) + L"\" \"%1\"");
  }
  ~RegisteredBrowser() {
    if (earlier_) {
      SetHandlerCommand(*earlier_);
    } else {
      ::RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kHandlerKey, nullptr);
    }
  }
  RegisteredBrowser(const RegisteredBrowser&) = delete;
  RegisteredBrowser& operator=(const RegisteredBrowser&) = delete;

 private:
  std::optional<std::wstring> earlier_;
};

TEST(DownloadLink, AClickAnywhereOnTheHintOpensTheDownloadPage) {
  Medium medium;
  medium.AddFolder(u"SqlExpressX64");
  medium.AddStub(u"Browser\\Browser.exe");
  const Text log = medium / u"stubs.log";
  const RegisteredBrowser browser(medium / u"Browser\\Browser.exe");
  WizardProcess wizard(medium, {{u"KELVO_STUB_LOG", log}});
  wizard.Click(id::kWelcomeNext);
  wizard.Click(id::kNext2);
  ASSERT_EQ(wizard.Page(), WizardPage::SqlServer);

  // The whole label answers to real clicks, not only the underlined word; its top-left corner
  // lies under the page's first label, which lets the clicks through.
  if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool on the display";
  ::SetWindowPos(wizard.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  const HWND hint = wizard.Control(id::kDownloadHint);
  const POINT aims[] = {CentreOf(hint), InsideCorner(hint, 0, 3), InsideCorner(hint, 1, 3),
                        InsideCorner(hint, 2, 3), InsideCorner(hint, 3, 3)};
  for (const POINT& aim : aims) {
    const std::size_t before = ReadStubLog(log).size();
    ClickAt(aim);
    EXPECT_TRUE(WaitUntil([&] { return ReadStubLog(log).size() == before + 1; }))
        << "no page opened by a click at " << aim.x << "," << aim.y;
  }

  for (const auto& record : ReadStubLog(log)) {
    EXPECT_EQ(record.Parameters(),
              std::vector<Text>{u"https://www.microsoft.com/de-de/download/details.aspx?id=7593"});
  }
  EXPECT_EQ(wizard.Page(), WizardPage::SqlServer);
  EXPECT_TRUE(wizard.NoDialog());
}

}  // namespace
}  // namespace kelvo::test
