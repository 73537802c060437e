// The medium checked against its seal before anything is changed, and sealed by /seal.
#include <gtest/gtest.h>

#include "unit/wizard/CaseName.h"
#include "unit/wizard/WizardFixture.h"
#include "wizard/medium/Seal.h"

namespace kelvo::test {
namespace {

const Text kA = Text(64, u'a');
const Text kB = Text(64, u'b');

TEST(SealFile, WrittenAsSha256sumWritesItAndReadInEveryFormItTakes) {
  const std::vector<SealEntry> entries = {{kA, u"KelvoInstall.exe"}, {kB, u"Setup\\Sub\\x.cab"}};
  const std::string text = SealText(entries);
  EXPECT_EQ(text,
            TextToUtf8(kA) + "  KelvoInstall.exe\r\n" + TextToUtf8(kB) + "  Setup/Sub/x.cab\r\n");
  EXPECT_EQ(ParseSeal(text).entries, entries);
  // LF ends, a binary-mode "*", "./" and upper-case digits, as other tools write them.
  const ParsedSeal other = ParseSeal(std::string(64, 'A') + " *./KelvoInstall.exe\n\n" +
                                     TextToUtf8(kB) + "  Setup/Sub/x.cab\n");
  EXPECT_TRUE(other.errors.empty());
  EXPECT_EQ(other.entries, entries);
}

TEST(SealFile, LinesThatAreNoEntryOrLeadOutOfTheMediumAreRefused) {
  const std::string digest(64, 'c');
  for (const std::string& line :
       {std::string("not a line"), std::string(63, 'c') + "  short.exe",
        std::string(63, 'c') + "g  nohex.exe", digest + " x.exe", digest + "  ../outside.exe",
        digest + "  C:/Windows/x.exe", digest + "  /abs.exe", digest + "  Setup//x.exe"}) {
    const ParsedSeal seal = ParseSeal(line + "\r\n");
    EXPECT_TRUE(seal.entries.empty()) << line;
    EXPECT_EQ(seal.errors, std::vector<Text>{u"line 1: no \"<SHA-256>  <file>\" line"}) << line;
  }
}

TEST(SealFile, ARunNeedsTheProgramsFilesAndItsStepsFolders) {
  const std::vector<SealEntry> all = {{kA, u"KelvoInstall.exe"},
                                      {kA, u"KelvoInstall.IT.lng"},
                                      {kA, u"MEDIUM.txt"},
                                      {kA, u"Setup\\Setup.exe"},
                                      {kA, u"SqlExpress\\SQLEXPR_x86_DEU.exe"},
                                      {kA, u"sqlexpressx64\\a.exe"}};
  std::vector<Text> paths;
  for (const SealEntry& entry : EntriesForFolders(all, {u"Setup", u"SqlExpressX64"})) {
    paths.push_back(entry.path);
  }
  EXPECT_EQ(paths, (std::vector<Text>{u"KelvoInstall.exe", u"KelvoInstall.IT.lng",
                                      u"Setup\\Setup.exe", u"sqlexpressx64\\a.exe"}));
}

// A medium with the program, both installers and a sealed copy of itself.
struct SealedRig : WizardRig {
  SealedRig() {
    for (const TextView relative :
         {u"KelvoInstall.exe", u"KelvoInstall.ntv.lng", u"Setup\\Setup.exe", u"Setup\\data.cab",
          u"SqlExpressX64\\SQLEXPR_x64_DEU.exe", u"SqlExpress\\SQLEXPR_x86_DEU.exe"}) {
      mediumFiles.contents[OnMedium(Text(relative))] = TextToUtf8(Text(relative)) + " content";
      files.files.insert(OnMedium(Text(relative)));
    }
    files.dirs = {u"D:", u"D:\\Daten"};
    view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
    view.databasePath = u"D:\\Daten";
    view.page = Page::tsStart;
  }
  void Seal() {
    Wizard sealer = Make();
    ASSERT_TRUE(sealer.SealMedium());
    files.files.insert(OnMedium(Text(kSealFileName)));
  }
};

struct CheckCase {
  const char* name;
  Text damaged;  // a file changed after sealing ...
  Text removed;  // ... or removed
  Text added;    // a file that is not in the seal
  int version;   // the SQL installer chosen
  std::size_t started;
  std::string message;  // how the error box begins; empty: none
};

class MediumSealCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(MediumSealCheck, StopsTheRunBeforeTheFirstStepOnlyForAFileItNeeds) {
  const CheckCase& c = GetParam();
  SealedRig rig;
  rig.Seal();
  rig.view.version = c.version;
  if (!c.damaged.empty()) rig.mediumFiles.contents[rig.OnMedium(c.damaged)] += "x";
  if (!c.removed.empty()) rig.mediumFiles.contents.erase(rig.OnMedium(c.removed));
  if (!c.added.empty()) rig.mediumFiles.contents[rig.OnMedium(c.added)] = "new";
  Wizard wizard = rig.Make();

  wizard.btnStartClick();

  EXPECT_EQ(rig.launcher.requests.size(), c.started);
  if (c.message.empty()) {
    EXPECT_TRUE(rig.presenter.boxes.empty());
    EXPECT_EQ(wizard.ExitCode(), 0);
    return;
  }
  ASSERT_EQ(rig.presenter.boxes.size(), 1u);
  EXPECT_EQ(TextToUtf8(rig.presenter.boxes[0].text).substr(0, c.message.size()), c.message);
  EXPECT_EQ(rig.view.page, Page::tsStart);
  EXPECT_EQ(wizard.ExitCode(), 1603);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Wizard, MediumSealCheck, testing::Values(
  CheckCase{"Intact", u"", u"", u"", 1, 2, ""},
  CheckCase{"OneByteChangedInTheSqlInstaller", u"SqlExpressX64\\SQLEXPR_x64_DEU.exe", u"", u"", 1,
            0, "Die Datei SqlExpressX64\\SQLEXPR_x64_DEU.exe auf dem Installationsmedium ist "
               "beschädigt oder verändert: Ihre Prüfsumme stimmt nicht mit KelvoInstall.sha256 "
               "überein."},
  CheckCase{"ASetupFileMissing", u"", u"Setup\\data.cab", u"", 1, 0,
            "Die Datei Setup\\data.cab fehlt auf dem Installationsmedium"},
  CheckCase{"ALanguageFileChanged", u"KelvoInstall.ntv.lng", u"", u"", 1, 0,
            "Die Datei KelvoInstall.ntv.lng auf dem"},
  CheckCase{"AnExtraFileChangesNothing", u"", u"", u"Setup\\readme.txt", 1, 2, ""},
  CheckCase{"AFolderTheRunDoesNotUse", u"SqlExpress\\SQLEXPR_x86_DEU.exe", u"", u"", 1, 2, ""}),
  CaseName<CheckCase>);
// clang-format on

TEST(MediumSeal, ABrokenSealStopsTheRunAndNoSealIsOnlyLogged) {
  SealedRig rig;
  rig.mediumFiles.contents[rig.OnMedium(Text(kSealFileName))] = "garbage\r\n";
  rig.files.files.insert(rig.OnMedium(Text(kSealFileName)));
  ASSERT_TRUE(rig.runLog.Open({u"k.log", u"C:\\Temp", rig.medium}, rig.files));
  Wizard broken = rig.Make();
  broken.btnStartClick();
  EXPECT_TRUE(rig.launcher.requests.empty());
  ASSERT_EQ(rig.presenter.boxes.size(), 1u);
  EXPECT_NE(rig.presenter.boxes[0].text.find(u"line 1: no"), Text::npos);

  rig.files.files.erase(rig.OnMedium(Text(kSealFileName)));
  Wizard unsealed = rig.Make();
  unsealed.btnStartClick();
  EXPECT_EQ(rig.launcher.requests.size(), 2u);
  EXPECT_NE(rig.logFile.bytes.find("Medium check: no KelvoInstall.sha256; the medium is not "
                                   "checked"),
            std::string::npos);
}

TEST(MediumSeal, SealsTheProgramsFilesAndEveryFileOfTheInstallerFolders) {
  SealedRig rig;
  rig.mediumFiles.contents[rig.OnMedium(u"MEDIUM.txt")] = "not read by the run";
  rig.mediumFiles.contents[rig.OnMedium(u"Other\\x.exe")] = "not the run's";
  rig.Seal();
  const ParsedSeal seal = ParseSeal(rig.mediumFiles.contents[rig.OnMedium(Text(kSealFileName))]);
  std::vector<Text> paths;
  for (const SealEntry& entry : seal.entries) {
    paths.push_back(entry.path);
    EXPECT_EQ(entry.digest,
              FakeMediumFiles::DigestOf(rig.mediumFiles.contents[rig.OnMedium(entry.path)]));
  }
  EXPECT_EQ(paths,
            (std::vector<Text>{u"KelvoInstall.exe", u"KelvoInstall.ntv.lng", u"Setup\\Setup.exe",
                               u"Setup\\data.cab", u"SqlExpress\\SQLEXPR_x86_DEU.exe",
                               u"SqlExpressX64\\SQLEXPR_x64_DEU.exe"}));
}

}  // namespace
}  // namespace kelvo::test
