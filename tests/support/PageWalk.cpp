#include "support/PageWalk.h"

#include <gtest/gtest.h>

namespace kelvo::test {

void AddTheInstallers(const Medium& medium) {
  medium.AddFolder(u"SqlExpressX64");
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
}

void WalkToTheStartPage(WizardProcess& wizard, const Medium& medium,
                        const std::function<void()>& atPage) {
  const struct {
    int button;
    WizardPage next;
  } steps[] = {{id::kWelcomeNext, WizardPage::ProgramFiles},
               {id::kNext2, WizardPage::SqlServer},
               {id::kNext3, WizardPage::Start}};
  atPage();
  for (const auto& step : steps) {
    if (step.next == WizardPage::Start) wizard.SetText(id::kDatabasePath, medium.Path());
    wizard.Click(step.button);
    ASSERT_EQ(wizard.Page(), step.next);
    atPage();
  }
}

}  // namespace kelvo::test
