// The state a run leaves for a restart: what it keeps, and when a start takes it.
#include <gtest/gtest.h>

#include "wizard/resume/ResumeState.h"

namespace kelvo::test {
namespace {

constexpr std::uint64_t kDay = 24ull * 3600 * 10'000'000;
constexpr std::uint64_t kSaved = 133'000'000'000'000'000;
const Text kMedium = u"E:\\Kelvo Medium";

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
}

TEST(ResumeState, HoldsNoSecretAndOneLinePerValue) {
  ResumeState state = Saved();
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
  for (const auto& c : cases) {
    EXPECT_FALSE(ParseResumeState(c.text)) << c.name;
  }
}

TEST(ResumeState, IsTakenOnlyOnItsMediumWithinAWeek) {
  const ResumeState state = Saved();
  EXPECT_EQ(ResumeRefusal(state, u"e:\\KELVO MEDIUM", kSaved + kDay), u"");
  EXPECT_EQ(ResumeRefusal(state, kMedium, kSaved + 7 * kDay), u"");
  EXPECT_NE(ResumeRefusal(state, kMedium, kSaved + 7 * kDay + 1), u"");
  EXPECT_NE(ResumeRefusal(state, u"F:\\Kelvo Medium", kSaved), u"");
  // A clock that went back a little after the restart is no reason; a state from the future is.
  EXPECT_EQ(ResumeRefusal(state, kMedium, kSaved - 3600), u"");
  EXPECT_NE(ResumeRefusal(state, kMedium, kSaved - 2 * kDay), u"");
}

TEST(ResumeState, AStartGoesOnWithItWhenItShould) {
  const Text stored = ResumeStateText(Saved());
  Switches resume;
  resume.resume = true;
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ResumeChoice choice = ChooseResume(c.given, c.stored, kMedium, c.now);
    EXPECT_EQ(choice.state.has_value(), c.taken);
    EXPECT_EQ(choice.discard, c.discard);
    EXPECT_EQ(!choice.note.empty(), c.noted);
  }
}

}  // namespace
}  // namespace kelvo::test
