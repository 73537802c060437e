// The rules of a run saved for the machine: where it is kept, which folder may hold the
// wizard's copy that an administrator's logon starts, and which medium that copy goes on with.
#include <gtest/gtest.h>

#include "wizard/restart/CacheFolderRule.h"
#include "wizard/restart/MediumOfStart.h"
#include "wizard/restart/ResumeScope.h"
#include "wizard/restart/ResumeState.h"

namespace kelvo::test {
namespace {

// Each row fixes ResumeScopeFor for one mix of running as the system, elevation and unattended
// mode. Machine comes only from an elevated, unattended run that is not the system.
// MachineWithoutEntry comes from both system rows, unattended or not. Every other non-system run
// stays Operator.
TEST(ResumeScope, UnattendedAdministratorsSaveForTheMachineAndTheSystemWithoutAnEntry) {
  struct Case {
    bool asSystem, elevated, unattended;
    ResumeScope scope;
  };
  const Case cases[] = {
      {false, false, false, ResumeScope::Operator},
      {false, false, true, ResumeScope::Operator},
      {false, true, false, ResumeScope::Operator},
      {false, true, true, ResumeScope::Machine},
      {true, true, true, ResumeScope::MachineWithoutEntry},
      {true, true, false, ResumeScope::MachineWithoutEntry},
  };
  for (const Case& c : cases) {
    // The three flags are streamed because the loop has no per-row trace, so a failure names its
    // row only this way.
    EXPECT_EQ(ResumeScopeFor(c.asSystem, c.elevated, c.unattended), c.scope)
        << c.asSystem << c.elevated << c.unattended;
  }
}

// Principals are held as text, so the rule under test compares identities as strings; these five
// are the owners and grantees that the rows combine.
constexpr TextView kSystem = u"S-1-5-18";
constexpr TextView kAdministrators = u"S-1-5-32-544";
constexpr TextView kUsers = u"S-1-5-32-545";
constexpr TextView kEveryone = u"S-1-1-0";
constexpr TextView kSomeUser = u"S-1-5-21-1-2-3-1001";
// Both masks are only passed along: kFullControl for the baseline grants and for rows where the
// size of a grant must not matter, kReadAndRun for a grant the rule accepts.
constexpr std::uint32_t kFullControl = 0x001F01FF;
constexpr std::uint32_t kReadAndRun = 0x001200A9;

// Builds a folder's security as the rows expect a fit one: the given owner, an access list
// present, the system and the administrators each granted kFullControl, then the extra entries
// appended in order. Going by the row names, each entry reads as allow-or-deny, principal, mask
// and a flag for applying only to what a creator makes inside.
ObjectSecurity Folder(TextView owner, std::vector<AccessEntry> extra) {
  // The second field says an access list exists; the "no access list" row sets it false with no
  // entries, and the rule then reports that everybody may change the folder.
  ObjectSecurity security{Text(owner),
                          true,
                          {{true, Text(kSystem), kFullControl, false},
                           {true, Text(kAdministrators), kFullControl, false}}};
  for (AccessEntry& entry : extra) security.entries.push_back(std::move(entry));
  return security;
}

// OthersMayChange returns empty text for a fit folder and otherwise one reason naming the owner,
// or the grantee with its mask as eight hex digits. Grants to read and run, denials, grants that
// only pass on to children, and the creator placeholder never count. A foreign owner, a write-like
// or delete right, or an entry kind that is not read always does.
TEST(CacheFolderRule, OnlyTheSystemAndTheAdministratorsMayOwnOrChangeTheFolder) {
  struct Case {
    const char* what;
    ObjectSecurity security;
    Text why;  // empty: fit
  };
  const Case cases[] = {
      {"made by the wizard", Folder(kAdministrators, {}), u""},
      {"owned by the system", Folder(kSystem, {}), u""},
      {"everybody may read and run",
       Folder(kAdministrators, {{true, Text(kUsers), kReadAndRun, false}}), u""},
      {"a denial takes rights away",
       Folder(kAdministrators, {{false, Text(kEveryone), kFullControl, false}}), u""},
      {"given on to what a creator makes inside only",
       Folder(kAdministrators, {{true, Text(kUsers), kFullControl, true}}), u""},
      {"the creator's placeholder",
       Folder(kAdministrators, {{true, u"S-1-3-0", kFullControl, false}}), u""},
      {"a user made it before", Folder(kSomeUser, {}), u"it is owned by S-1-5-21-1-2-3-1001"},
      {"users may add files", Folder(kAdministrators, {{true, Text(kUsers), 0x00000002, false}}),
       u"S-1-5-32-545 may change it (rights 0x00000002)"},
      {"everybody may change the rights",
       Folder(kAdministrators, {{true, Text(kEveryone), 0x00040000, false}}),
       u"S-1-1-0 may change it (rights 0x00040000)"},
      {"generic write", Folder(kAdministrators, {{true, Text(kSomeUser), 0x40000000, false}}),
       u"S-1-5-21-1-2-3-1001 may change it (rights 0x40000000)"},
      {"delete, to put another in its place",
       Folder(kAdministrators, {{true, Text(kUsers), 0x00010000, false}}),
       u"S-1-5-32-545 may change it (rights 0x00010000)"},
      {"an entry of a kind not read",
       Folder(kAdministrators, {{true, u"an entry of type 9", kFullControl, false}}),
       u"an entry of type 9 may change it (rights 0x001F01FF)"},
      {"no access list", ObjectSecurity{Text(kAdministrators), false, {}},
       u"it has no access list: everybody may change it"},
  };
  for (const Case& c : cases) {
    // Whole texts are compared, so the wording of each reason, including the zero-padded hex mask,
    // is part of what is tested.
    EXPECT_EQ(OthersMayChange(c.security), c.why) << c.what;
  }
}

// Serializes a minimal ResumeState on the given medium so that MediumForStart parses it as the
// stored run. The identity defaults to empty, which the "no identity was saved" row relies on.
Text StateOn(TextView medium, TextView identity = u"") {
  ResumeState state;
  state.medium = Text(medium);
  state.mediumIdentity = Text(identity);
  state.savedAt = 1;
  return ResumeStateText(state);
}

// The media present: E: (identity "e"), and G:\Kelvo, the stick that was F:\Kelvo.
Text IdentityAt(const Text& medium, const Text&) {
  if (medium == u"E:") return u"e";
  if (medium == u"G:\\Kelvo") return u"stick";
  if (medium == u"H:\\Kelvo") return u"another";
  return {};
}

// A program outside the cache folder goes on with its own folder as medium. The wizard's copy
// inside the cache folder takes the saved run's medium and joins its own file name to it, for
// example F: and Setup.exe give F:\Setup.exe. If the stored state cannot be parsed, the copy stays
// in the cache folder.
TEST(MediumOfStart, TheCopyGoesOnWithItsSavedRunsMediumAndAnyOtherProgramWithItsOwnFolder) {
  const Text cache = u"C:\\ProgramData\\Kelvo\\Installation";
  struct Case {
    const char* what;
    Text running;
    Text cacheFolder;
    std::optional<Text> stored;
    Text medium, programFile;
  };
  const Case cases[] = {
      {"from the medium", u"E:\\KelvoInstall.exe", cache, StateOn(u"E:"), u"E:",
       u"E:\\KelvoInstall.exe"},
      {"no saved run", u"E:\\KelvoInstall.exe", u"", std::nullopt, u"E:", u"E:\\KelvoInstall.exe"},
      {"the copy", cache + u"\\Setup.exe", cache, StateOn(u"\\\\server\\share\\Kelvo"),
       u"\\\\server\\share\\Kelvo", u"\\\\server\\share\\Kelvo\\Setup.exe"},
      {"the copy, its folder in other case", u"c:\\programdata\\kelvo\\installation\\Setup.exe",
       cache, StateOn(u"F:"), u"F:", u"F:\\Setup.exe"},
      {"the copy without a readable state", cache + u"\\Setup.exe", cache, Text(u"garbage"), cache,
       cache + u"\\Setup.exe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MediumOfStart start =
        MediumForStart(c.running, c.cacheFolder, c.stored, {u'C', u'E', u'G', u'H'}, IdentityAt);
    EXPECT_EQ(start.medium, c.medium) << c.what;
    EXPECT_EQ(start.programFile, c.programFile) << c.what;
    // A note is expected just when the copy went on with a saved medium. It is empty for the two
    // rows run from E: and for the row left in the cache folder. It is present for the rows that
    // took the share or F: from the state.
    EXPECT_EQ(start.note.empty(), start.medium == cache || c.running.find(u"E:") == 0) << c.what;
  }
}

// Only a drive-letter medium with a saved identity is searched for among the present letters; the
// copy goes on with a letter whose root plus the saved folder gives the same identity, and the
// note then names both paths. A share, an empty identity, no match, or a match at the saved place
// keeps the saved path, and the note names it alone, letter case unchanged.
TEST(MediumOfStart, TheCopyFindsItsMediumUnderAnotherDriveLetterOnlyWhereItIsTheSame) {
  const Text cache = u"C:\\ProgramData\\Kelvo\\Installation";
  struct Case {
    const char* what;
    Text saved, identity;
    Text medium, note;
  };
  const Case cases[] = {
      {"the stick has a new letter", u"F:\\Kelvo", u"stick", u"G:\\Kelvo",
       u"Resume: the wizard's copy goes on with the saved run's medium F:\\Kelvo, found at "
       u"G:\\Kelvo"},
      {"the letter's case", u"f:\\Kelvo", u"stick", u"G:\\Kelvo",
       u"Resume: the wizard's copy goes on with the saved run's medium f:\\Kelvo, found at "
       u"G:\\Kelvo"},
      {"nowhere the same", u"F:\\Kelvo", u"gone", u"F:\\Kelvo",
       u"Resume: the wizard's copy goes on with the saved run's medium F:\\Kelvo"},
      {"still at its letter", u"E:", u"e", u"E:",
       u"Resume: the wizard's copy goes on with the saved run's medium E:"},
      {"a share is not looked for elsewhere", u"\\\\server\\Kelvo", u"stick", u"\\\\server\\Kelvo",
       u"Resume: the wizard's copy goes on with the saved run's medium \\\\server\\Kelvo"},
      {"no identity was saved", u"F:\\Kelvo", u"", u"F:\\Kelvo",
       u"Resume: the wizard's copy goes on with the saved run's medium F:\\Kelvo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MediumOfStart start =
        MediumForStart(cache + u"\\KelvoInstall.exe", cache, StateOn(c.saved, c.identity),
                       {u'C', u'E', u'F', u'G', u'H'}, IdentityAt);
    EXPECT_EQ(start.medium, c.medium);
    // The program file always follows the chosen medium, joined with the copy's own file name.
    EXPECT_EQ(start.programFile, c.medium + u"\\KelvoInstall.exe");
    EXPECT_EQ(start.note, c.note);
  }
}

}  // namespace
}  // namespace kelvo::test
