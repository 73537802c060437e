/*
 * Writes and reads the text a paused run keeps for its resume, and decides whether a saved run may
 * be taken. ResumeStateText writes a fixed first line and then one key=value line per key in Key
 * order, with values escaped onto one line. ParseResumeState checks that first line, unescapes
 * each value and passes it to StateReader, which fills the ResumeState and refuses unknown or
 * repeated keys. SavedOn, ResumeRefusal and ChooseResume then check the parsed state against the
 * medium seen now, the current time and the given switches.
 */
#include "wizard/restart/ResumeState.h"

#include <algorithm>
#include <limits>

namespace kelvo {

namespace {

constexpr TextView kFirstLine = u"Kelvo-Installation resume state 1";
// 24 × 3600 × 10,000,000 = 864,000,000,000 units of 100 ns.
constexpr std::uint64_t kClockSlack = 24ull * 3600 * 10'000'000;  // a day, in 100 ns

// Values are one line each: control characters and "%" are written as %XX.
Text Escaped(TextView value) {
  constexpr char16_t kHex[] = u"0123456789ABCDEF";
  Text out;
  for (const char16_t c : value) {
    if (c < 0x20 || c == u'%' || c == 0x7F) {
      out += {u'%', kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Each "%" needs two uppercase hex digits after it, as Escaped writes them; "%0a", or a "%" among
// the last two characters, makes the whole value unreadable.
std::optional<Text> Unescaped(TextView value) {
  Text out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != u'%') {
      out += value[i];
      continue;
    }
    if (i + 2 >= value.size()) return std::nullopt;
    const int high = HexDigit(value[i + 1]);
    const int low = HexDigit(value[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char16_t>(high * 16 + low);
    i += 2;
  }
  return out;
}

// Written as a signed number: a larger one is no time this program saved.
std::optional<std::uint64_t> StoredNumber(TextView text) {
  // Twenty characters cover the longest unsigned 64-bit number, so anything longer is refused
  // before it is parsed.
  if (text.size() > 20) return std::nullopt;
  const auto number = DecimalNumber(text);
  if (!number || *number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return std::nullopt;
  return number;
}

Text Flag(bool value) {
  return value ? u"1" : u"0";
}

std::optional<bool> ParseFlag(TextView text) {
  if (text == u"1") return true;
  if (text == u"0") return false;
  return std::nullopt;
}

// These lists are indexed by enum value when writing and by position in Named when reading, so
// their order must match RunMode's and SqlChoice's enumerators.
constexpr TextView kModes[] = {u"interactive", u"passive", u"quiet"};
constexpr TextView kSqlChoices[] = {u"x64", u"x86", u"no"};
// The keys in the order the state is written.
enum Key : std::size_t {
  kMedium,
  kSaved,
  kMode,
  kLanguage,
  kProgram,
  kSql,
  kDataFolder,
  kConfig,
  kLog,
  kForceRestart,
  kSkip,
  kDone,
  // Written since the restart's own bookkeeping; a state without them is still taken.
  kSession,
  kRestartAskedBy,
  kRestarts,
  kRestartedFor,
  kIdentity,
  kKeyCount
};
// The first twelve keys, those before kSession, must all appear; the later ones may be missing.
constexpr std::size_t kRequiredKeys = kSession;
constexpr TextView kKeys[kKeyCount] = {
    u"medium",  u"saved",      u"mode",     u"language",     u"program", u"sql",
    u"datadir", u"config",     u"log",      u"forcerestart", u"skip",    u"done",
    u"session", u"restartfor", u"restarts", u"restartedfor", u"identity"};
// The records a restart was started for, one value: a tab never stands in a registry name.
constexpr char16_t kReasonSeparator = u'\t';

// Returns the enum whose value is the name's position in the list, so "passive" in kModes gives
// RunMode value 1.
template <typename Enum, std::size_t N>
std::optional<Enum> Named(TextView text, const TextView (&names)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

class StateReader {
 public:
  explicit StateReader(ResumeState& state) : state_(state) {}

  bool Take(TextView key, const Text& value) {
    // A key that is not in kKeys gives the index kKeyCount; that key, a repeated key and an
    // unparsable value all fail the whole state.
    const auto index =
        static_cast<Key>(std::find(std::begin(kKeys), std::end(kKeys), key) - std::begin(kKeys));
    // Each key once: a second one would make the state mean two things.
    if (index == kKeyCount || seen_[index]) return false;
    seen_[index] = true;
    Switches& s = state_.switches;
    switch (index) {
      case kMedium:
        return Set(state_.medium, value);
      case kSaved:
        return Set(state_.savedAt, StoredNumber(value));
      case kMode:
        return Set(s.mode, Named<RunMode>(value, kModes));
      case kLanguage:
        return Set(s.language, value);
      case kProgram:
        return Set(s.programFiles, ParseFlag(value));
      case kSql:
        return Set(s.sql, Named<SqlChoice>(value, kSqlChoices));
      case kDataFolder:
        return Set(s.dataFolder, value);
      case kConfig:
        return Set(s.startConfiguration, ParseFlag(value));
      case kLog:
        return Set(s.logFile, value);
      case kForceRestart:
        return Set(s.forceRestart, ParseFlag(value));
      case kSkip:
        return Set(s.skip, SplitText(value, u','));
      case kDone:
        // Each comma-separated name must be one of kStepKindNames; a single unknown name fails the
        // state.
        for (const Text& step : SplitText(value, u',')) {
          const auto kind = Named<StepKind>(step, kStepKindNames);
          if (!kind) return false;
          state_.done.push_back(*kind);
        }
        return true;
      case kSession:
        return Set(state_.session, value);
      case kRestartAskedBy:
        return Set(state_.restartAskedBy, value);
      case kRestarts: {
        const auto count = StoredNumber(value);
        if (!count || *count > 0xFFFFFFFFu) return false;
        state_.restarts = static_cast<std::uint32_t>(*count);
        return true;
      }
      case kRestartedFor:
        // An empty value leaves the list empty instead of being split.
        if (!value.empty()) state_.restartedFor = SplitText(value, kReasonSeparator);
        return true;
      case kIdentity:
        return Set(state_.mediumIdentity, value);
      case kKeyCount:
        break;
    }
    return false;
  }
  // Take accepts an empty medium and a zero save time, so a complete state also needs a non-empty
  // medium and a non-zero time.
  bool Complete() const {
    return std::find(std::begin(seen_), std::begin(seen_) + kRequiredKeys, false) ==
               std::begin(seen_) + kRequiredKeys &&
           !state_.medium.empty() && state_.savedAt != 0;
  }

 private:
  template <typename T>
  bool Set(T& field, std::optional<T> value) {
    if (!value) return false;
    field = std::move(*value);
    return true;
  }
  template <typename T>
  bool Set(T& field, const T& value) {
    return Set(field, std::optional<T>(value));
  }

  ResumeState& state_;
  bool seen_[kKeyCount] = {};
};

}  // namespace

bool ResumeState::Done(StepKind kind) const {
  return std::find(done.begin(), done.end(), kind) != done.end();
}

// The values follow kKeys order exactly; steps and skips are joined with commas, restart reasons
// with tabs.
Text ResumeStateText(const ResumeState& state) {
  const Switches& s = state.switches;
  Text done;
  for (const StepKind kind : state.done) {
    done += Concat({done.empty() ? u"" : u",", kStepKindNames[static_cast<std::size_t>(kind)]});
  }
  const Text values[kKeyCount] = {state.medium,
                                  DecimalText(static_cast<std::int64_t>(state.savedAt)),
                                  Text(kModes[static_cast<std::size_t>(s.mode)]),
                                  s.language,
                                  Flag(s.programFiles),
                                  Text(kSqlChoices[static_cast<std::size_t>(s.sql)]),
                                  s.dataFolder,
                                  Flag(s.startConfiguration),
                                  s.logFile,
                                  Flag(s.forceRestart),
                                  Joined(s.skip, u","),
                                  done,
                                  state.session,
                                  state.restartAskedBy,
                                  DecimalText(static_cast<std::int64_t>(state.restarts)),
                                  Joined(state.restartedFor, TextView(&kReasonSeparator, 1)),
                                  state.mediumIdentity};
  Text text(kFirstLine);
  for (std::size_t key = 0; key < kKeyCount; ++key) {
    text += Concat({u"\n", kKeys[key], u"=", Escaped(values[key])});
  }
  return text + u"\n";
}

std::optional<ResumeState> ParseResumeState(TextView text) {
  std::vector<Text> lines = SplitText(text, u'\n');
  // The first line must match exactly, so text in any other format is refused as a whole.
  if (lines.empty() || lines.front() != kFirstLine) return std::nullopt;
  ResumeState state;
  StateReader reader(state);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // The key ends at the first "=", so a value may itself contain "=".
    const auto equals = lines[i].find(u'=');
    if (equals == Text::npos) return std::nullopt;
    const auto value = Unescaped(TextView(lines[i]).substr(equals + 1));
    if (!value || !reader.Take(TextView(lines[i]).substr(0, equals), *value)) return std::nullopt;
  }
  if (!reader.Complete()) return std::nullopt;
  return state;
}

bool SavedOn(const ResumeState& state, const MediumSeen& medium) {
  // A path match, case-insensitive, suffices; for a medium reached by another path, both
  // identities must be equal and non-empty.
  if (AsciiUpper(state.medium) == AsciiUpper(medium.path)) return true;
  return !state.mediumIdentity.empty() && state.mediumIdentity == medium.identity;
}

Text ResumeRefusal(const ResumeState& state, std::uint64_t now) {
  // A save time up to a day ahead is tolerated for clock differences; beyond that the state is
  // refused.
  if (state.savedAt > now + kClockSlack) return u"it was saved at a later time than now";
  // The now > savedAt test keeps the unsigned subtraction from wrapping: a save one hour ahead
  // passes the first check and skips the age test.
  if (now > state.savedAt && now - state.savedAt > kResumeStateLifetime) {
    return u"it is older than a week";
  }
  return {};
}

}  // namespace kelvo

namespace kelvo {

namespace {

// Only the program-files flag, the SQL choice and the data folder (case-insensitively) are
// compared; mode, language and the other switches may differ.
bool SameChoices(const Switches& a, const Switches& b) {
  return a.programFiles == b.programFiles && a.sql == b.sql &&
         AsciiUpper(a.dataFolder) == AsciiUpper(b.dataFolder);
}

}  // namespace

// The checks run in a fixed order: nothing stored, unreadable (discarded), another medium's run
// (left for that medium's wizard), too old or from the future (discarded), then whether this start
// takes it. An unattended start with the same choices takes the run even without the resume
// switch.
ResumeChoice ChooseResume(const Switches& given, const std::optional<Text>& stored,
                          const MediumSeen& medium, std::uint64_t now) {
  ResumeChoice choice;
  if (!stored) {
    if (given.resume) choice.note = u"Resume: no run is saved for a restart";
    return choice;
  }
  auto state = ParseResumeState(*stored);
  if (!state) {
    choice.note = u"Resume: the saved run cannot be read; it is ignored and removed";
    choice.discard = true;
    return choice;
  }
  if (!SavedOn(*state, medium)) {
    choice.note = Concat({u"Resume: the saved run is left for the wizard of its own medium (",
                          state->medium, u"); this start is on another one"});
    return choice;
  }
  if (const Text refusal = ResumeRefusal(*state, now); !refusal.empty()) {
    choice.note = u"Resume: the saved run is ignored and removed: " + refusal;
    choice.discard = true;
    return choice;
  }
  if (AsciiUpper(state->medium) != AsciiUpper(medium.path)) {
    // This note survives only when the run is then taken; a refusal below replaces it.
    choice.note = Concat(
        {u"Resume: the saved run's medium (", state->medium, u") is found at ", medium.path});
  }
  if (!given.resume && !(given.Unattended() && SameChoices(given, state->switches))) {
    choice.note = u"Resume: a run saved for a restart is not taken by this start";
    return choice;
  }
  choice.state = std::move(state);
  return choice;
}

}  // namespace kelvo
