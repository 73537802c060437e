// A medium sealed with /seal and checked before the run: a changed or missing file the run
// needs stops it before the setup program starts, and says which; an extra file changes nothing.
#include <gtest/gtest.h>

#include "support/InstallRoute.h"
#include "support/WindowFinder.h"
#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

const Text kSql64Path = u"SqlExpressX64\\SQLEXPR_x64_DEU.exe";

// Seals the medium as whoever assembles it would: the wizard with /seal, no window.
void Seal(const Medium& medium) {
  WizardProcess sealer(medium, {}, u"/seal");
  ASSERT_TRUE(sealer.WaitForExit(60000));
  ASSERT_EQ(sealer.ExitCode(), 0u);
  ASSERT_TRUE(Exists(medium / u"KelvoInstall.sha256"));
}

// Flips one byte in the middle of the file.
void ChangeOneByte(const Text& path) {
  const win32::UniqueKernelHandle file(::CreateFileW(
      win32::Wide(path), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(file);
  LARGE_INTEGER size{};
  ::GetFileSizeEx(file.get(), &size);
  ::SetFilePointer(file.get(), static_cast<LONG>(size.QuadPart / 2), nullptr, FILE_BEGIN);
  char byte = 0;
  DWORD done = 0;
  ::ReadFile(file.get(), &byte, 1, &done, nullptr);
  byte = static_cast<char>(byte ^ 0x20);
  ::SetFilePointer(file.get(), static_cast<LONG>(size.QuadPart / 2), nullptr, FILE_BEGIN);
  ASSERT_TRUE(::WriteFile(file.get(), &byte, 1, &done, nullptr));
}

TEST(MediumSeal, TheOperatorIsToldWhichFileIsChangedOrMissingAndNothingRuns) {
  const struct {
    const char* name;
    void (*spoil)(const Medium&);
    Text boxStart;  // empty: the run goes through
  } cases[] = {
      {"one byte changed in the SQL installer",
       [](const Medium& m) { ChangeOneByte(m / kSql64Path); },
       u"Die Datei " + kSql64Path + u" auf dem Installationsmedium ist beschädigt oder verändert"},
      {"a file of the setup program missing",
       [](const Medium& m) { m.Remove(u"Setup\\Data1.cab"); },
       u"Die Datei Setup\\Data1.cab fehlt auf dem Installationsmedium"},
      {"an extra file", [](const Medium& m) { m.WriteFile(u"Setup\\Liesmich.txt", "neu"); }, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    medium.AddStub(u"Setup\\Setup.exe");
    medium.WriteFile(u"Setup\\Data1.cab", std::string(3 * 1024 * 1024 + 17, 'k'));
    medium.AddStub(kSql64Path);
    medium.AddFolder(u"Daten");
    Seal(medium);
    c.spoil(medium);
    InstallRun run(medium);
    run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});

    const auto boxes = run.Install();
    if (c.boxStart.empty()) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(run.Wizard().Page(), WizardPage::Finished);
      EXPECT_EQ(run.Log().size(), 2u);
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.starts_with(c.boxStart)) << TextToUtf8(boxes[0].text);
    EXPECT_EQ(run.Wizard().Page(), WizardPage::Start);
    EXPECT_TRUE(run.Log().empty()) << "the setup program started";
  }
}

}  // namespace
}  // namespace kelvo::test
