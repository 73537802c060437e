// The folder `make dist` produces: complete, and the program started from a medium laid out as
// its MEDIUM.txt describes finds its language data and runs through to the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/Medium.h"
#include "support/StubLog.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

Text DistFolder() {
  const wchar_t* folder = _wgetenv(L"KELVO_DIST_FOLDER");
  return folder == nullptr ? Text() : win32::FromWide(folder);
}

std::string ReadText(const Text& path) {
  std::ifstream file(win32::Wide(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void CopyInto(const Text& from, const Text& to) {
  ASSERT_TRUE(::CopyFileW(win32::Wide(from), win32::Wide(to), FALSE)) << TextToUtf8(from);
}

TEST(Dist, TheMediumFolderIsCompleteAndRunsFromAMedium) {
  const Text dist = DistFolder();
  if (dist.empty()) GTEST_SKIP() << "run through scripts/check-dist.sh";
  const char16_t* files[] = {
      u"KelvoInstall.exe", u"KelvoInstall.ntv.lng", u"KelvoInstall.ENG.lng", u"KelvoInstall.IT.lng",
      u"KelvoInstall.ini", u"MEDIUM.txt"};
  for (const auto* file : files) {
    ASSERT_TRUE(Exists(dist + u"\\" + file)) << TextToUtf8(file);
  }
  // A seal of the program's files alone would stop every run of a complete medium: the medium
  // is sealed once its installers are in place.
  EXPECT_FALSE(Exists(dist + u"\\KelvoInstall.sha256"));
  // Every text file has Windows line ends, as Notepad and the administrators' tools expect.
  for (const auto* file : files) {
    if (Text(file) == u"KelvoInstall.exe") continue;
    const std::string text = ReadText(dist + u"\\" + file);
    std::size_t lines = 0;
    std::size_t bare = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\n') continue;
      ++lines;
      if (i == 0 || text[i - 1] != '\r') ++bare;
    }
    EXPECT_GT(lines, 0U) << TextToUtf8(file);
    EXPECT_EQ(bare, 0U) << TextToUtf8(file) << ": lines that end in LF alone";
    EXPECT_EQ(text.find("\r\r"), std::string::npos) << TextToUtf8(file);
  }
  const std::string guide = ReadText(dist + u"\\MEDIUM.txt");
  for (const char* place : {"Setup\\Setup.exe", "SqlExpress\\SQLEXPR_x86_DEU.exe",
                            "SqlExpressX64\\SQLEXPR_x64_DEU.exe"}) {
    EXPECT_NE(guide.find(place), std::string::npos) << place;
  }

  // A medium as the guide says: the folder's files at the root, the installers beside them.
  Medium medium(false);
  for (const auto* file : files) CopyInto(dist + u"\\" + file, medium / file);
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
  // Sealed as the guide says, after the installers.
  WizardProcess sealer(medium, {}, u"/seal");
  ASSERT_TRUE(sealer.WaitForExit(60000));
  ASSERT_EQ(sealer.ExitCode(), 0u);
  const Text log = medium.Path() + u"-stubs.log";
  WizardProcess wizard(medium, {{u"KELVO_STUB_LOG", log}});
  ASSERT_NE(wizard.Window(), nullptr);
  EXPECT_TRUE(wizard.NoDialog()) << "the language data must be found";

  wizard.PickLanguage(u"ENG");
  EXPECT_NE(wizard.TextOf(id::kWelcomeNext), u"Weiter");
  wizard.PickLanguage(u"DEU");
  EXPECT_EQ(wizard.TextOf(id::kWelcomeNext), u"Weiter");

  wizard.Click(id::kWelcomeNext);
  wizard.Click(id::kNext2);
  ASSERT_EQ(wizard.Page(), WizardPage::SqlServer);
  wizard.SetText(id::kDatabasePath, medium.Path());
  wizard.Click(id::kNext3);
  ASSERT_EQ(wizard.Page(), WizardPage::Start);
  wizard.PostClick(id::kInstall);
  ASSERT_TRUE(WaitUntil([&] { return wizard.Page() == WizardPage::Finished; }, 60000));
  const auto runs = ReadStubLog(log);
  ASSERT_EQ(runs.size(), 2U);
  EXPECT_EQ(runs[0].ProgramName(), u"Setup.exe");
  EXPECT_EQ(runs[1].ProgramName(), u"SQLEXPR_x64_DEU.exe");
  ::DeleteFileW(win32::Wide(log));
}

}  // namespace
}  // namespace kelvo::test
