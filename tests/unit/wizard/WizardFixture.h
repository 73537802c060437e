#pragma once
// A wizard wired to fakes, with the medium and the window as a test sets them up.
#include <gtest/gtest.h>

#include "dialogs/MessageDialogs.h"
#include "unit/wizard/FakeFileSystem.h"
#include "unit/wizard/FakeMediumFiles.h"
#include "unit/wizard/FakeRunLog.h"
#include "unit/wizard/FakeServices.h"
#include "unit/wizard/FakeView.h"
#include "wizard/Wizard.h"

namespace kelvo::test {

struct WizardRig {
  EventLog log;
  FakeView view{log};
  FakeFileSystem files;
  FakeLauncher launcher{log};
  FakeShell shell{log};
  RecordingPresenter presenter{log};
  FakeStrings strings;
  FakeLanguage language;
  MemoryLogFile logFile;
  FixedClock clock;
  RunLog runLog{logFile, clock};
  FakeMediumFiles mediumFiles;
  FakeMediumReader mediumReader{mediumFiles};
  ReadRecord reads{mediumReader, mediumFiles};
  MessageDialogs dialogs{presenter, strings};
  FakeSystem system;
  FakeSummaries summaries;
  FakeMachine machine;
  FakeResumeStore resumeStore{log};
  Settings settings;
  Text medium = u"D:\\Kelvo";

  Wizard Make() {
    return Wizard(WizardServices{view, files, launcher, shell, dialogs, strings, language, system,
                                 summaries, runLog, mediumFiles, reads, machine, resumeStore,
                                 settings, medium, medium + u"\\KelvoInstall.exe"});
  }

  // A path on the medium.
  Text OnMedium(const Text& relative) const { return medium + u"\\" + relative; }
};

// A medium with every installer, for runs the switches drive.
struct UnattendedRig : WizardRig {
  UnattendedRig() {
    files.files = {OnMedium(u"Setup\\Setup.exe"), OnMedium(u"SqlExpress\\SQLEXPR_x86_DEU.exe"),
                   OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")};
    files.dirs = {OnMedium(u"SqlExpress"), OnMedium(u"SqlExpressX64"), u"D:"};
    runLog.Open({u"C:\\Temp\\k.log", u"C:\\Temp", medium}, files);
  }
  // The programs started, in order.
  std::vector<Text> Started() const {
    std::vector<Text> started;
    for (const LaunchRequest& request : launcher.requests) started.push_back(request.file);
    return started;
  }
  bool Logged(const std::string& line) const {
    return logFile.bytes.find(line) != std::string::npos;
  }
  // Both halves of an unattended run, as the program calls them around showing its window.
  static void Run(Wizard& wizard, const std::vector<Text>& arguments) {
    const Switches switches = ParseSwitches(arguments).switches;
    wizard.TakeRunOptions(switches);
    wizard.ShowUnattendedChoices(switches);
    wizard.RunUnattended(switches);
  }
};

}  // namespace kelvo::test
