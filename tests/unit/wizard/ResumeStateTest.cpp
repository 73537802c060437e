// The state a run leaves for a restart: what it keeps, and when a start takes it.
#include <gtest/gtest.h>

#include "wizard/restart/ResumeState.h"

namespace kelvo::test {
namespace {

// One day in the unit savedAt uses: 24 × 3600 seconds × 10,000,000 per second = 864,000,000,000.
constexpr std::uint64_t kDay = 24ull * 3600 * 10'000'000;
constexpr std::uint64_t kSaved = 133'000'000'000'000'000;
const Text kMedium = u"E:\\Kelvo Medium";

// Every field gets a value other than its default, including text with spaces, a percent sign,
// non-ASCII letters and a semicolon, so a round trip shows each one survives the writer's
// escaping.
ResumeState Saved() {
  ResumeState state;
  state.medium = kMedium;
  state.savedAt = kSaved;
  state.switches.mode = RunMode::Quiet;
  state.switches.language = u"ENG";
  state.switches.sql = SqlChoice::X86;
  state.switches.dataFolder = u"D:\\Daten 100%\\Übung";
  state.switches.startConfiguration = true;
  state.switches.logFile = u"%TEMP%\\k.log";
  state.switches.skip = {u"sa-password", u"free-space"};
  state.switches.forceRestart = true;
  state.done = {StepKind::ProgramFiles};
  state.session = u"133000000000000000-4242";
  state.restartAskedBy = u"Setup\\Setup.exe";
  state.restarts = 2;
  state.restartedFor = {u"HKLM\\A\\RebootPending", u"HKLM\\B\\Pending; renamed"};
  return state;
}

TEST(ResumeState, ComesBackAsItWasSaved) {
  const auto back = ParseResumeState(ResumeStateText(Saved()));
  ASSERT_TRUE(back);
  const Switches& s = back->switches;
  EXPECT_EQ(back->medium, kMedium);
  EXPECT_EQ(back->savedAt, kSaved);
  EXPECT_EQ(s.mode, RunMode::Quiet);
  EXPECT_EQ(s.language, u"ENG");
  EXPECT_TRUE(s.programFiles);
  EXPECT_EQ(s.sql, SqlChoice::X86);
  EXPECT_EQ(TextToUtf8(s.dataFolder), "D:\\Daten 100%\\Übung");
  EXPECT_TRUE(s.startConfiguration);
  EXPECT_EQ(s.logFile, u"%TEMP%\\k.log");
  EXPECT_EQ(s.skip, (std::vector<Text>{u"sa-password", u"free-space"}));
  EXPECT_TRUE(s.forceRestart);
  EXPECT_TRUE(back->Done(StepKind::ProgramFiles));
  EXPECT_FALSE(back->Done(StepKind::SqlServer));
  EXPECT_EQ(back->session, u"133000000000000000-4242");
  EXPECT_EQ(back->restartAskedBy, u"Setup\\Setup.exe");
  EXPECT_EQ(back->restarts, 2u);
  EXPECT_EQ(back->restartedFor, Saved().restartedFor);
}

// A state written before the restart's bookkeeping is still taken, as one whose restart happened.
TEST(ResumeState, AStateWithoutTheRestartsBookkeepingIsStillTaken) {
  const Text text = ResumeStateText(Saved());
  // Keeps the text up to and including the newline before the "session=" line and drops that line
  // and all after it; the result must parse with an empty session, no restarts and an empty
  // restartedFor.
  const Text older = text.substr(0, text.find(u"\nsession=") + 1);
  const auto back = ParseResumeState(older);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->session.empty());
  EXPECT_EQ(back->restarts, 0u);
  EXPECT_TRUE(back->restartedFor.empty());
}

TEST(ResumeState, HoldsNoSecretAndOneLinePerValue) {
  ResumeState state = Saved();
  // A value holding a line break and "mode=" must come back whole and must not become a second
  // line that overrides the saved quiet mode.
  state.switches.dataFolder = u"D:\\a\nmode=interactive";
  const Text text = ResumeStateText(state);
  EXPECT_EQ(text.find(u"Password"), Text::npos);
  const auto back = ParseResumeState(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->switches.mode, RunMode::Quiet);
  EXPECT_EQ(back->switches.dataFolder, u"D:\\a\nmode=interactive");
}

TEST(ResumeState, RefusesWhatItDidNotWrite) {
  const Text good = ResumeStateText(Saved());
  // Removes the line for one key: from the newline before "key=" up to, but not including, the
  // next newline.
  const auto without = [&good](TextView key) {
    Text text = good;
    const auto at = text.find(u"\n" + Text(key) + u"=");
    text.erase(at, text.find(u'\n', at + 1) - at);
    return text;
  };
  const struct {
    const char* name;
    Text text;
  } cases[] = {
      {"empty", u""},
      {"another first line", u"Kelvo-Installation resume state 2" + good.substr(good.find(u'\n'))},
      {"a key missing", without(u"done")},
      {"a key twice", good + u"mode=quiet\n"},
      {"an unknown key", good + u"password=x\n"},
      {"an unknown step", good.substr(0, good.find(u"done=")) + u"done=everything\n"},
      {"a bad escape", good + u"skip=%G1\n"},
      {"a cut escape", good.substr(0, good.find(u"log=")) + u"log=%2"},
      // Past the largest time the state is written with: it could not be written back.
      {"a time no state holds", good.substr(0, good.find(u"saved=")) +
                                    u"saved=9223372036854775808" +
                                    good.substr(good.find(u"\nmode="))},
  };
  // Each broken variant is refused as a whole: wrong header, missing, repeated or unknown key,
  // unknown step, a percent escape that is invalid or cut off, and an out-of-range time.
  for (const auto& c : cases) {
    EXPECT_FALSE(ParseResumeState(c.text)) << c.name;
  }
}

TEST(ResumeState, IsTakenWithinAWeek) {
  const ResumeState state = Saved();
  // With kDay in savedAt's unit, ages up to and including 7 days are accepted, and 7 days plus one
  // unit are refused.
  EXPECT_EQ(ResumeRefusal(state, kSaved + kDay), u"");
  EXPECT_EQ(ResumeRefusal(state, kSaved + 7 * kDay), u"");
  EXPECT_NE(ResumeRefusal(state, kSaved + 7 * kDay + 1), u"");
  // A clock that went back a little after the restart is no reason; a state from the future is.
  EXPECT_EQ(ResumeRefusal(state, kSaved - 3600), u"");
  EXPECT_NE(ResumeRefusal(state, kSaved - 2 * kDay), u"");
}

// The medium is known by what it is: a new drive letter finds it, another program or another
// layout under the same identity's path does not.
TEST(ResumeState, IsFoundOnItsMediumByPathOrByIdentity) {
  // The identity is compared as a whole, so a different first part or a different file count is a
  // different medium.
  const Text identity = u"0123abcd; 12 files; SETUP,SQLEXPRESSX64";
  ResumeState state = Saved();
  state.mediumIdentity = identity;
  ResumeState unknown = Saved();
  const struct {
    const char* name;
    const ResumeState& state;
    Text path;
    Text identity;
    bool found;
  } cases[] = {
      {"same path, another case", state, u"e:\\KELVO MEDIUM", u"", true},
      {"new drive letter", state, u"F:\\Kelvo Medium", identity, true},
      {"moved to a share", state, u"\\\\server\\pakete\\Kelvo", identity, true},
      {"another program", state, u"F:\\Kelvo Medium", u"ffff; 12 files; SETUP,SQLEXPRESSX64",
       false},
      {"another layout", state, u"F:\\Kelvo Medium", u"0123abcd; 13 files; SETUP,SQLEXPRESSX64",
       false},
      {"saved without an identity", unknown, u"F:\\Kelvo Medium", identity, false},
      {"no identity now", state, u"F:\\Kelvo Medium", u"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same path in another letter case matches without any identity; at another path both the
    // saved and the current identity must be non-empty and equal.
    EXPECT_EQ(SavedOn(c.state, {c.path, c.identity}), c.found);
  }
  const auto back = ParseResumeState(ResumeStateText(state));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->mediumIdentity, identity);
}

TEST(ResumeState, AStartGoesOnWithItWhenItShould) {
  const Text stored = ResumeStateText(Saved());
  ResumeState elsewhere = Saved();
  elsewhere.medium = u"X:\\Anderes Medium";
  const Text otherMedium = ResumeStateText(elsewhere);
  Switches resume;
  resume.resume = true;
  // Same choices as saved but with skip cleared and the folder in other letter case; this is still
  // taken, so neither counts when choices are compared.
  Switches same = Saved().switches;
  same.skip.clear();
  same.dataFolder = u"d:\\DATEN 100%\\Übung";
  Switches other = same;
  other.sql = SqlChoice::None;
  Switches interactive;
  const struct {
    const char* name;
    Switches given;
    std::optional<Text> stored;
    std::uint64_t now;
    bool taken;
    bool discard;
    bool noted;
  } cases[] = {
      {"/resume", resume, stored, kSaved, true, false, false},
      {"the same unattended choices again", same, stored, kSaved, true, false, false},
      {"other choices start anew", other, stored, kSaved, false, false, true},
      {"an interactive start starts anew", interactive, stored, kSaved, false, false, true},
      {"nothing saved", resume, std::nullopt, kSaved, false, false, true},
      {"nothing saved, nothing asked", interactive, std::nullopt, kSaved, false, false, false},
      {"unreadable", resume, u"junk", kSaved, false, true, true},
      {"stale", resume, stored, kSaved + 8 * kDay, false, true, true},
      {"another medium's is left alone", resume, otherMedium, kSaved, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // discard is set only for unreadable or stale text; another medium's state is neither taken
    // nor discarded, and a note explains every case where something saved or asked for is not
    // taken.
    const ResumeChoice choice = ChooseResume(c.given, c.stored, {kMedium, u""}, c.now);
    EXPECT_EQ(choice.state.has_value(), c.taken);
    EXPECT_EQ(choice.discard, c.discard);
    EXPECT_EQ(!choice.note.empty(), c.noted);
  }
}

}  // namespace
}  // namespace kelvo::test
