// The medium checked against its seal before anything is changed, and sealed by /seal.
#include <gtest/gtest.h>

#include <set>

#include "unit/wizard/CaseName.h"
#include "unit/wizard/WizardFixture.h"
#include "wizard/medium/Seal.h"

namespace kelvo::test {
namespace {

// Two texts of the 64 hex digits a SHA-256 digest takes, each one repeated letter so that texts
// are easy to compare; nothing here checks them against file contents.
const Text kA = Text(64, u'a');
const Text kB = Text(64, u'b');

// SealText writes each entry as the lower-case digest, two spaces and the path with forward
// slashes, ending every line with CR LF. ParseSeal gives back the same entries with backslashes.
TEST(SealFile, WrittenAsSha256sumWritesItAndReadInEveryFormItTakes) {
  const std::vector<SealEntry> entries = {{kA, u"KelvoInstall.exe"}, {kB, u"Setup\\Sub\\x.cab"}};
  const std::string text = SealText(entries);
  EXPECT_EQ(text,
            TextToUtf8(kA) + "  KelvoInstall.exe\r\n" + TextToUtf8(kB) + "  Setup/Sub/x.cab\r\n");
  // The round trip shows that writing and reading agree on every field, not only on the digests.
  EXPECT_EQ(ParseSeal(text).entries, entries);
  // LF ends, a binary-mode "*", "./" and upper-case digits, as other tools write them.
  const ParsedSeal other = ParseSeal(std::string(64, 'A') + " *./KelvoInstall.exe\n\n" +
                                     TextToUtf8(kB) + "  Setup/Sub/x.cab\n");
  EXPECT_TRUE(other.errors.empty());
  // The other forms are accepted without error: upper-case hex folded to the lower-case digest,
  // "*" in place of the second space, a leading "./", bare LF ends and a blank line.
  EXPECT_EQ(other.entries, entries);
}

// Each line is refused with the same single error and gives no entry. The wrong forms are a short
// digest, a non-hex digit and one space before the path. The refused paths leave the medium or are
// not plain: a ".." part, a drive, a leading slash, and an empty part from a doubled slash.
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

// No line is silently dropped: every line end and trailing blanks read right, a file listed
// twice is checked once, and two digests for one file are refused with the line's number.
TEST(SealFile, EveryLineEndTrailingBlanksAndDuplicates) {
  const std::string a = TextToUtf8(kA);
  const std::string b = TextToUtf8(kB);
  // The expected entries keep the first spelling: the duplicate row writes setup/SETUP.exe yet
  // expects only Setup\Setup.exe, so paths are compared without regard to case.
  const std::vector<SealEntry> two = {{kA, u"KelvoInstall.exe"}, {kB, u"Setup\\Setup.exe"}};
  // Lines may end in CR LF, LF or CR alone, mixed, with the last end missing. Trailing blanks and
  // tabs are dropped, blank lines are skipped and "." parts are removed before comparing. When a
  // path repeats, the first entry stays: the same digest is merged silently, while another digest
  // gives a numbered error and is not added. A path of "." parts only, such as "./.", names no
  // file and is refused.
  const struct {
    const char* name;
    std::string text;
    std::vector<SealEntry> entries;
    std::vector<Text> errors;
  } cases[] = {
      {"CR LF", a + "  KelvoInstall.exe\r\n" + b + "  Setup/Setup.exe\r\n", two, {}},
      {"CR alone", a + "  KelvoInstall.exe\r" + b + "  Setup/Setup.exe\r", two, {}},
      {"mixed, no last end", a + "  KelvoInstall.exe\n\r\n" + b + "  Setup/Setup.exe", two, {}},
      {"blanks before the line end",
       a + "  KelvoInstall.exe \t\r\n" + b + "  Setup/Setup.exe  \r\n",
       two,
       {}},
      {"the same line twice",
       a + "  KelvoInstall.exe\n" + b + "  Setup/Setup.exe\n" + b + "  setup/SETUP.exe\n",
       two,
       {}},
      {"two digests for one file",
       a + "  KelvoInstall.exe\r\n" + b + "  Setup/Setup.exe\r\n" + a + "  Setup/Setup.exe\r\n",
       two,
       {u"line 3: Setup\\Setup.exe is listed before with another SHA-256"}},
      // "." parts name the folder they are in: each path has one spelling, also when twice.
      {"current-folder parts",
       a + "  ././KelvoInstall.exe\n" + b + "  Setup/./Setup.exe/.\n" + b + "  ./Setup/Setup.exe\n",
       two,
       {}},
      {"the same file through \".\" with another digest",
       a + "  KelvoInstall.exe\n" + b + "  ./././KelvoInstall.exe\n" + a + "  ./.\n",
       {{kA, u"KelvoInstall.exe"}},
       {u"line 2: KelvoInstall.exe is listed before with another SHA-256",
        u"line 3: no \"<SHA-256>  <file>\" line"}},
      {"CR alone counts lines",
       a + "  KelvoInstall.exe\rbad\r",
       {{kA, u"KelvoInstall.exe"}},
       {u"line 2: no \"<SHA-256>  <file>\" line"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedSeal seal = ParseSeal(c.text);
    EXPECT_EQ(seal.entries, c.entries);
    EXPECT_EQ(seal.errors, c.errors);
  }
}

// EntriesForFolders keeps the program's own root files, here KelvoInstall.exe and its language
// file but not MEDIUM.txt, plus each entry inside a named folder matched without regard to case.
// Their order is kept, so sqlexpressx64\a.exe comes in while SqlExpress\SQLEXPR_x86_DEU.exe stays
// out.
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
  // Order is compared too, so the selection must not reorder the seal's entries.
  EXPECT_EQ(paths, (std::vector<Text>{u"KelvoInstall.exe", u"KelvoInstall.IT.lng",
                                      u"Setup\\Setup.exe", u"sqlexpressx64\\a.exe"}));
}

// A medium with the program, both installers and a sealed copy of itself.
struct SealedRig : WizardRig {
  // Each file is registered twice, as bytes in mediumFiles.contents and as an existing path in
  // files.files, because the rig keeps the two apart. Every file's bytes are its own relative path
  // plus " content", so no two digests agree. The view selects program files and SQL Server with a
  // data folder on D:, and a start then launches Setup\Setup.exe and the x64 SQL installer, as the
  // later tests count.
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
  // Seals with a wizard of its own, then adds the seal's name to files.files. Without that, later
  // wizards treat the medium as unsealed, as the second half of
  // ABrokenSealStopsTheRunAndNoSealIsOnlyLogged shows. It must come before the Make whose run is
  // to be checked.
  void Seal() {
    Wizard sealer = Make();
    // ASSERT stops the helper here if sealing fails, so a later check never runs against a missing
    // seal.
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
  // Launch requests expected: 2 for a full run, 0 when the check stops it before the first step.
  std::size_t started;
  std::string message;  // how the error box begins; empty: none
};

class MediumSealCheck : public testing::TestWithParam<CheckCase> {};

// The seal is made from the intact rig, then one file is damaged by appending a byte, removed, or
// an unsealed one added. Only a file the run needs stops it: with version 1 the x86 installer's
// folder is not used, and an extra file not in the seal is ignored. A stop shows one box, stays on
// the start page, starts nothing and ends with exit code 1603.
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
  // Only the beginning of the box is compared, so the row's message may be just a prefix, as in
  // the language-file row.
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
  // A seal that is present but has no valid line stops the run and shows the parser's line error.
  // Then the seal's name is removed from files.files while its bytes stay, and the same rig counts
  // as unsealed: both programs start and the skipped check is only logged.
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

// A seal that does not cover what runs checks nothing: it stops the run before anything starts.
TEST(MediumSeal, ASealThatDoesNotCoverWhatRunsStopsTheRun) {
  // Two seals that cover too little. Paths one folder up name no file of the medium, so the seal
  // as a whole cannot be used. A seal of the program alone lists no installer, so the first needed
  // file it lacks is named, with the advice to seal again. Each digest is DigestOf the rig's own
  // bytes, so no mismatch causes either stop.
  const struct {
    const char* name;
    std::string seal;
    const char* settings;  // KelvoInstall.ini on the medium; null: none
    std::string message;   // how the error box begins
    std::string logged;
  } cases[] = {
      {"written one folder up",
       TextToUtf8(FakeMediumFiles::DigestOf("Setup\\Setup.exe content")) +
           "  Kelvo/Setup/Setup.exe\r\n",
       nullptr, "Die Prüfsummendatei KelvoInstall.sha256",
       "KelvoInstall.sha256 cannot be used (none of its lines names a file of the medium)"},
      {"without the installers (the program's own files only)",
       TextToUtf8(FakeMediumFiles::DigestOf("KelvoInstall.exe content")) + "  KelvoInstall.exe\r\n",
       nullptr,
       "Die Datei Setup\\Setup.exe auf dem Installationsmedium ist nicht in "
       "KelvoInstall.sha256 verzeichnet.",
       "Medium check: Setup\\Setup.exe is not in KelvoInstall.sha256; seal the medium again with "
       "KelvoInstall.exe /seal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SealedRig rig;
    rig.mediumFiles.contents[rig.OnMedium(Text(kSealFileName))] = c.seal;
    rig.files.files.insert(rig.OnMedium(Text(kSealFileName)));
    ASSERT_TRUE(rig.runLog.Open({u"k.log", u"C:\\Temp", rig.medium}, rig.files));
    Wizard wizard = rig.Make();
    wizard.btnStartClick();
    EXPECT_TRUE(rig.launcher.requests.empty());
    ASSERT_EQ(rig.presenter.boxes.size(), 1u);
    EXPECT_EQ(TextToUtf8(rig.presenter.boxes[0].text).substr(0, c.message.size()), c.message);
    EXPECT_NE(rig.logFile.bytes.find(c.logged), std::string::npos) << rig.logFile.bytes;
    EXPECT_EQ(wizard.ExitCode(), 1603);
  }
}

// The settings shape the command lines: on a sealed medium they are sealed too, and what counts
// is what the program read at its start, not the file as it is when the run begins.
TEST(MediumSeal, TheSettingsAreCheckedAsTheyWereRead) {
  const Text ini = u"D:\\Kelvo\\KelvoInstall.ini";
  const struct {
    const char* name;
    bool sealed;               // the settings are in the seal
    std::string changedAfter;  // the file's bytes after the program read them; empty: the same
    std::size_t started;
    std::string logged;
  } cases[] = {
      {"sealed and unchanged", true, "", 2, "Medium check: 6 files match"},
      {"changed on disk after the program read them", true, "[Setup]\r\nQuietArguments=/x\r\n", 2,
       "Medium check: 6 files match"},
      {"not in the seal", false, "", 0,
       "Medium check: KelvoInstall.ini is not in KelvoInstall.sha256"},
  };
  // For each case the settings are present at sealing time only if they should be in the seal.
  // They are then restored, read once through rig.reads as the program would at its start, and
  // overwritten afterwards if the case says so.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SealedRig rig;
    const std::string sealedBytes = "[SqlServer]\r\nSaPassword=Tarn7Kappe\r\n";
    rig.mediumFiles.contents[ini] = sealedBytes;
    if (!c.sealed) rig.mediumFiles.contents.erase(ini);
    rig.Seal();
    rig.mediumFiles.contents[ini] = sealedBytes;
    rig.reads.ReadWholeFile(ini, 1024);
    if (!c.changedAfter.empty()) rig.mediumFiles.contents[ini] = c.changedAfter;
    ASSERT_TRUE(rig.runLog.Open({u"k.log", u"C:\\Temp", rig.medium}, rig.files));
    Wizard wizard = rig.Make();
    wizard.btnStartClick();
    EXPECT_EQ(rig.launcher.requests.size(), c.started);
    // Six files: the program, its language file, the two Setup files, the x64 installer and the
    // settings; the x86 installer is not counted. The count stays six after a later overwrite
    // because the check uses the recorded read.
    EXPECT_NE(rig.logFile.bytes.find(c.logged), std::string::npos) << rig.logFile.bytes;
  }

  // The reverse order: the settings change before the program reads them, so the recorded bytes
  // differ from the sealed ones. The run stops with the same damaged-or-changed box as a changed
  // installer, though nothing changes afterwards.
  SealedRig rig;
  rig.mediumFiles.contents[ini] = "[SqlServer]\r\nSaPassword=Tarn7Kappe\r\n";
  rig.Seal();
  rig.mediumFiles.contents[ini] = "[SqlServer]\r\nSaPassword=Anders\r\n";
  rig.reads.ReadWholeFile(ini, 1024);  // read after a change: not what was sealed
  Wizard wizard = rig.Make();
  wizard.btnStartClick();
  EXPECT_TRUE(rig.launcher.requests.empty());
  ASSERT_EQ(rig.presenter.boxes.size(), 1u);
  EXPECT_NE(rig.presenter.boxes[0].text.find(u"KelvoInstall.ini auf dem Installationsmedium ist "
                                             u"beschädigt oder verändert"),
            Text::npos);
}

// Each read of the medium keeps the bytes it used, hashed only when the check asks for them: a
// read that found nothing, a re-read unchanged and a re-read after a change each have their own
// digest, in the order read, whatever the file holds by then.
TEST(MediumSeal, EachReadIsCheckedAsItWasReadAndHashedOnlyWhenAsked) {
  // ReadRecord records each ReadWholeFile call on the fake medium. hashedBytes still at 0 after
  // four reads and two later changes shows that nothing is hashed at read time.
  FakeMediumFiles files;
  const FakeMediumReader reader(files);
  ReadRecord reads(reader, files);
  const Text native = u"D:\\Kelvo\\KelvoInstall.ntv.lng";
  const Text english = u"D:\\Kelvo\\KelvoInstall.ENG.lng";
  files.contents[native] = "first";
  reads.ReadWholeFile(native, 1024);
  reads.ReadWholeFile(english, 1024);
  reads.ReadWholeFile(native, 1024);
  files.contents[native] = "second";
  reads.ReadWholeFile(native, 1024);
  files.contents[native] = "third";
  files.contents[english] = "late";
  EXPECT_EQ(files.hashedBytes, 0);

  // Traced: the native file was read as "first", "first", then "second", giving three digests in
  // that order, and the later "third" appears nowhere. The lookup with a differently cased path
  // still finds them. The English file, read once while absent, yields one empty digest rather
  // than none, while a file never read yields none.
  const Text first = FakeMediumFiles::DigestOf("first");
  EXPECT_EQ(reads.DigestsOf(u"d:\\KELVO\\kelvoinstall.NTV.lng"),
            (std::vector<Text>{first, first, FakeMediumFiles::DigestOf("second")}));
  EXPECT_EQ(reads.DigestsOf(english), std::vector<Text>{Text()});
  EXPECT_TRUE(reads.DigestsOf(u"D:\\Kelvo\\KelvoInstall.ini").empty());
}

// What was checked is what starts: each program is held from its check until the run ends.
TEST(MediumSeal, EachProgramIsHeldFromItsCheckUntilTheRunEnds) {
  SealedRig rig;
  rig.Seal();
  std::vector<std::multiset<Text>> heldAtStarts;
  // Each launch request copies the set of medium files held at that moment.
  rig.launcher.duringLaunch = [&] { heldAtStarts.push_back(rig.mediumFiles.held); };
  Wizard wizard = rig.Make();
  wizard.btnStartClick();
  const std::multiset<Text> programs = {rig.OnMedium(u"Setup\\Setup.exe"),
                                        rig.OnMedium(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe")};
  // Both launches see both programs held, so each is held from the check before the first start,
  // not only from its own launch.
  EXPECT_EQ(heldAtStarts, (std::vector<std::multiset<Text>>{programs, programs}));
  // Checked after btnStartClick returns, so every hold is released once the run ends.
  EXPECT_TRUE(rig.mediumFiles.held.empty()) << "still held after the run";
}

// The seal takes the program's root files and every file of both SqlExpress folders and the Setup
// folder, though this run uses only the x64 installer. It leaves out MEDIUM.txt and a file in an
// unrelated folder.
TEST(MediumSeal, SealsTheProgramsFilesAndEveryFileOfTheInstallerFolders) {
  SealedRig rig;
  rig.mediumFiles.contents[rig.OnMedium(u"MEDIUM.txt")] = "not read by the run";
  rig.mediumFiles.contents[rig.OnMedium(u"Other\\x.exe")] = "not the run's";
  rig.Seal();
  const ParsedSeal seal = ParseSeal(rig.mediumFiles.contents[rig.OnMedium(Text(kSealFileName))]);
  std::vector<Text> paths;
  for (const SealEntry& entry : seal.entries) {
    paths.push_back(entry.path);
    // Each digest must equal DigestOf the file's current bytes, so the seal hashes what is on the
    // medium when sealing.
    EXPECT_EQ(entry.digest,
              FakeMediumFiles::DigestOf(rig.mediumFiles.contents[rig.OnMedium(entry.path)]));
  }
  // Paths are written with backslashes once parsed, and the expected list also fixes their order.
  EXPECT_EQ(paths,
            (std::vector<Text>{u"KelvoInstall.exe", u"KelvoInstall.ntv.lng", u"Setup\\Setup.exe",
                               u"Setup\\data.cab", u"SqlExpress\\SQLEXPR_x86_DEU.exe",
                               u"SqlExpressX64\\SQLEXPR_x64_DEU.exe"}));
}

}  // namespace
}  // namespace kelvo::test
