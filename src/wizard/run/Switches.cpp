#include "wizard/run/Switches.h"

#include "wizard/run/CmTraceFormat.h"

#include <algorithm>

#include "wizard/checks/Finding.h"

namespace kelvo {

namespace {

struct Argument {
  Text name;  // upper case, without the leading "/" or "-"
  std::optional<Text> value;
};

std::optional<Argument> Split(const Text& argument) {
  if (argument.size() < 2 || (argument[0] != u'/' && argument[0] != u'-')) return std::nullopt;
  const auto equals = argument.find(u'=');
  Argument split;
  split.name =
      AsciiUpper(TextView(argument).substr(1, equals == Text::npos ? Text::npos : equals - 1));
  if (equals != Text::npos) split.value = argument.substr(equals + 1);
  return split;
}

bool Is(const std::optional<Text>& value, TextView expected) {
  return value && AsciiUpper(*value) == expected;
}

// False when the argument names no switch or carries a value that switch does not take.
bool Apply(const Argument& argument, Switches& switches) {
  const Text& name = argument.name;
  const auto& value = argument.value;
  if (name == u"QUIET" || name == u"PASSIVE") {
    if (value) return false;
    // Quiet wins over passive in whatever order both are given.
    if (name == u"QUIET" || switches.mode == RunMode::Interactive) {
      switches.mode = name == u"QUIET" ? RunMode::Quiet : RunMode::Passive;
    }
    return true;
  }
  if (name == u"?" || name == u"HELP") {
    switches.help = true;
    return !value;
  }
  if (name == u"LANG") {
    // A bare extension: nothing that could lead out of the program's folder.
    if (!value || value->empty() || value->find_first_of(u"\\/:.*?\"<>| ") != Text::npos)
      return false;
    switches.language = AsciiUpper(*value);
    return true;
  }
  if (name == u"SQL") {
    switches.sqlGiven = true;
    if (Is(value, u"X64"))
      switches.sql = SqlChoice::X64;
    else if (Is(value, u"X86"))
      switches.sql = SqlChoice::X86;
    else if (Is(value, u"NO"))
      switches.sql = SqlChoice::None;
    else
      return false;
    return true;
  }
  if (name == u"DATADIR" || name == u"LOG") {
    if (!value || value->empty()) return false;
    (name == u"LOG" ? switches.logFile : switches.dataFolder) = *value;
    return true;
  }
  if (name == u"RESULT") {
    if (!value || value->empty()) return false;
    switches.resultFile = *value;
    return true;
  }
  if (name == u"LOGFORMAT") {
    if (!value) return false;
    switches.logFormat = ParseLogFormat(*value);
    return switches.logFormat.has_value();
  }
  if (name == u"PROGRAM") {
    switches.programFiles = false;
    return Is(value, u"NO");
  }
  if (name == u"PLAN") {
    if (value && value->empty()) return false;
    switches.plan = true;
    switches.planFile = value.value_or(Text());
    return true;
  }
  if (name == u"SEAL") {
    switches.seal = true;
    return !value;
  }
  if (name == u"SKIP") {
    // Names of checks, separated by commas; a misspelt one would skip nothing unnoticed.
    if (!value || value->empty()) return false;
    for (const Text& part : SplitText(*value, u',')) {
      const Text check(TrimBlanks(part));
      if (!IsCheckName(check)) return false;
      switches.skip.push_back(check);
    }
    return true;
  }
  if (name == u"FORCERESTART" || name == u"RESUME") {
    (name == u"RESUME" ? switches.resume : switches.forceRestart) = true;
    return !value;
  }
  if (name == u"CONFIG") {
    switches.startConfiguration = true;
    return Is(value, u"YES");
  }
  return false;
}

// The name of an argument as any installer's switch: after any run of "/" and "-", up to the
// first "=", ":" or blank, in upper case.
Text LooseName(const Text& argument) {
  const auto start = argument.find_first_not_of(u"/-");
  if (start == Text::npos) return {};
  const auto end = argument.find_first_of(u"=: ", start);
  return AsciiUpper(TextView(argument).substr(start, end == Text::npos ? Text::npos : end - start));
}

// Quiet or passive in any spelling, Inno Setup's and NSIS's silent switches and msiexec's
// /q family (/q, /qn, /qb, /qr, /qf, /qs with "+", "-" or "!").
bool AsksForNoWindow(const Text& argument) {
  if (argument.empty() || (argument[0] != u'/' && argument[0] != u'-')) return false;
  const Text name = LooseName(argument);
  for (const TextView prefix :
       {u"QUIET", u"PASSIVE", u"SILENT", u"VERYSILENT", u"UNATTEND", u"PLAN", u"SEAL"}) {
    if (TextView(name).starts_with(prefix)) return true;
  }
  if (name == u"S") return true;
  const auto end = name.find_first_of(u"+-!");
  const TextView core = TextView(name).substr(0, end);
  return core == u"Q" || (core.size() == 2 && core[0] == u'Q' &&
                          TextView(u"NBRFS").find(core[1]) != TextView::npos);
}

}  // namespace

Text ModeSwitch(RunMode mode) {
  switch (mode) {
    case RunMode::Quiet:
      return u"/quiet";
    case RunMode::Passive:
      return u"/passive";
    case RunMode::Interactive:
      break;
  }
  return {};
}

bool Switches::Skips(TextView check) const {
  return std::find(skip.begin(), skip.end(), check) != skip.end();
}

ParsedSwitches ParseSwitches(const std::vector<Text>& arguments) {
  ParsedSwitches parsed;
  for (const Text& argument : arguments) {
    if (AsksForNoWindow(argument)) parsed.noWindowAsked = true;
    const auto split = Split(argument);
    if (!split || !Apply(*split, parsed.switches)) {
      // The first bad argument is the one reported; the rest are still read, so /quiet after it
      // keeps its word and no box appears.
      if (parsed.badArgument.empty()) parsed.badArgument = argument.empty() ? u"\"\"" : argument;
    }
  }
  return parsed;
}

}  // namespace kelvo
