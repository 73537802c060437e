/*
 * Builds the result file's JSON by hand. ResultJson wraps the exit code, state, restart flag and
 * log path in one object, and List formats the step and check lists item by item through Step and
 * Check. Every string passes through Quoted and every pair through Member. Object joins the pairs
 * with the indentation each level is given, so the top level puts each member on its own line
 * while each item stays on one line.
 */
#include "wizard/run/ResultFile.h"

#include <initializer_list>

namespace kelvo {

namespace {

std::string Quoted(TextView text) {
  std::string out = "\"";
  for (const char c : TextToUtf8(text)) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += {'\\', 'u', '0', '0', kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string Member(const char* name, const std::string& value) {
  return std::string("\"") + name + "\": " + value;
}

// The members between braces, each after `before` and the next after a comma.
std::string Object(std::initializer_list<std::string> members, const char* before,
                   const char* close) {
  std::string out = "{";
  bool first = true;
  for (const std::string& member : members) {
    if (!first) out += ',';
    out += before;
    out += member;
    first = false;
  }
  return out + close;
}

std::string Step(const StepResult& step) {
  // kStepKindNames is indexed by the enum's value, so that table must keep StepKind's order. A
  // step without an exit code gets the bare literal null.
  return Object({Member("kind", Quoted(kStepKindNames[static_cast<std::size_t>(step.kind)])),
                 Member("program", Quoted(step.program)),
                 Member("exitCode", step.exitCode ? std::to_string(*step.exitCode) : "null"),
                 Member("outcome", Quoted(step.outcome)), Member("reason", Quoted(step.reason))},
                " ", " }");
}

std::string Check(const CheckResult& check) {
  return Object({Member("name", Quoted(check.name)), Member("weight", Quoted(check.weight)),
                 Member("detail", Quoted(check.detail))},
                " ", " }");
}

template <typename Item, typename Format>
std::string List(const std::vector<Item>& items, Format format) {
  // An empty list gives "[]". Otherwise each item goes on its own line, indented four spaces, with
  // a comma before every item but the first, and a newline and "  ]" close the list under its
  // member.
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    out += (i == 0 ? "\n    " : ",\n    ") + format(items[i]);
  }
  return out + (items.empty() ? "]" : "\n  ]");
}

}  // namespace

std::string ResultJson(const RunResult& result, int exitCode, const Text& log) {
  return Object(
      {Member("exitCode", std::to_string(exitCode)),
       Member("state", Quoted(RunStateName(StateOfRun(result, exitCode)))),
       Member("restartNeeded", RestartNeeded(exitCode) ? "true" : "false"),
       Member("log", log.empty() ? "null" : Quoted(log)), Member("steps", List(result.steps, Step)),
       Member("checks", List(result.checks, Check))},
      "\n  ", "\n}\n");
}

}  // namespace kelvo
