// What Enter answers in each of the run's questions: never a restart, a skip or going on past
// a finding.
#include <gtest/gtest.h>

#include <functional>

#include "unit/wizard/WizardFixture.h"

namespace kelvo::test {
namespace {

const Text kRename =
    u"HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\PendingFileRenameOperations";

struct DefaultCase {
  const char* name;
  std::function<void(UnattendedRig&)> scene;
  Text defaultCaption;
};

Text DefaultCaption(const TaskDialogSpec& dialog) {
  for (const DialogButton& button : dialog.buttons) {
    if (button.id == dialog.defaultId) return button.caption;
  }
  return u"(none)";
}

TEST(DialogDefaults, EnterNeverRestartsSkipsOrGoesOnPastAFinding) {
  const DefaultCase cases[] = {
      {"the restart offer between the steps",
       [](UnattendedRig& rig) {
         rig.launcher.script = {{{{}, 3010}}};
       },
       u"Jetzt &beenden und nach dem nächsten Neustart fortfahren"},
      {"the checks: a warning",
       [](UnattendedRig& rig) { rig.machine.folder.databaseFiles = {u"alt.mdf"}; }, u"&Zurück"},
      {"the checks: a pending restart",
       [](UnattendedRig& rig) { rig.machine.pendingRestart = {kRename}; }, u"&Zurück"},
      {"a registered instance", [](UnattendedRig& rig) { rig.system.instances = {u"SQLEXPRESS"}; },
       u"&Nein"},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    UnattendedRig rig;
    c.scene(rig);
    rig.view.page = Page::tsStart;
    rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
    rig.view.databasePath = u"D:\\SQL";
    // Whatever it asks is answered by Enter.
    rig.presenter.onTask = [&rig] {
      rig.presenter.taskAnswers = {rig.presenter.taskDialogs.back().defaultId};
    };
    Wizard wizard = rig.Make();
    wizard.btnStartClick();
    ASSERT_EQ(rig.presenter.taskDialogs.size(), 1u);
    EXPECT_EQ(DefaultCaption(rig.presenter.taskDialogs[0]), c.defaultCaption);
    EXPECT_FALSE(rig.Logged("Restart started"));
    EXPECT_FALSE(rig.Logged("goes on"));
    EXPECT_FALSE(rig.Logged("database server skipped"));
  }
}

}  // namespace
}  // namespace kelvo::test
