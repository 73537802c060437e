// The switch reader on arbitrary arguments (UTF-8, separated by NUL bytes): a bad argument is
// one of those given, a mode without windows is always noticed as one, the values it keeps obey
// their switch's rule, and the switches written as arguments again read back unchanged.
#include <algorithm>

#include "FuzzSupport.h"
#include "wizard/checks/Finding.h"
#include "wizard/run/Switches.h"

using kelvo::Switches;
using kelvo::Text;
using kelvo::fuzz::Require;

namespace {

std::vector<Text> Arguments(std::string_view bytes) {
  std::vector<Text> arguments;
  for (std::size_t start = 0; start <= bytes.size();) {
    const auto end = std::min(bytes.find('\0', start), bytes.size());
    arguments.push_back(kelvo::Utf8ToText(bytes.substr(start, end - start)));
    start = end + 1;
  }
  return arguments;
}

std::vector<Text> Written(const Switches& s) {
  constexpr std::u16string_view kSql[] = {u"/sql=x64", u"/sql=x86", u"/sql=no"};
  std::vector<Text> out;
  auto add = [&](bool given, std::u16string_view name, const Text& value = {}) {
    if (given) out.push_back(Text(name) + value);
  };
  add(s.Unattended(), kelvo::ModeSwitch(s.mode));
  add(s.help, u"/?");
  add(!s.language.empty(), u"/lang=", s.language);
  add(s.sqlGiven, kSql[static_cast<std::size_t>(s.sql)]);
  add(!s.dataFolder.empty(), u"/datadir=", s.dataFolder);
  add(!s.programFiles, u"/program=no");
  add(s.startConfiguration, u"/config=yes");
  add(!s.logFile.empty(), u"/log=", s.logFile);
  add(s.plan, s.planFile.empty() ? u"/plan" : u"/plan=", s.planFile);
  add(s.seal, u"/seal");
  for (const Text& check : s.skip) add(true, u"/skip=", check);
  add(s.forceRestart, u"/forcerestart");
  add(s.resume, u"/resume");
  return out;
}

bool Same(const Switches& a, const Switches& b) {
  return a.mode == b.mode && a.help == b.help && a.language == b.language && a.sql == b.sql &&
         a.sqlGiven == b.sqlGiven && a.dataFolder == b.dataFolder &&
         a.programFiles == b.programFiles && a.startConfiguration == b.startConfiguration &&
         a.logFile == b.logFile && a.plan == b.plan && a.planFile == b.planFile &&
         a.seal == b.seal && a.skip == b.skip && a.forceRestart == b.forceRestart &&
         a.resume == b.resume;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto arguments = Arguments(kelvo::fuzz::Bytes(data, size));
  const auto parsed = kelvo::ParseSwitches(arguments);
  const Switches& s = parsed.switches;
  if (!parsed.badArgument.empty()) {
    Require(std::any_of(arguments.begin(), arguments.end(), [&](const Text& argument) {
      return argument == parsed.badArgument || (argument.empty() && parsed.badArgument == u"\"\"");
    }));
  }
  Require(!s.Unattended() || parsed.noWindowAsked);
  Require(s.language.find_first_of(u"\\/:.*?\"<>| ") == Text::npos &&
          s.language == kelvo::AsciiUpper(s.language));
  Require(std::all_of(s.skip.begin(), s.skip.end(), kelvo::IsCheckName));
  if (!parsed.badArgument.empty()) return 0;
  const auto again = kelvo::ParseSwitches(Written(s));
  Require(again.badArgument.empty() && Same(again.switches, s));
  return 0;
}
