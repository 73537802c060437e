#include "wizard/PlanText.h"

#include "dialogs/ReplaceTokens.h"
#include "wizard/CommandLine.h"
#include "wizard/ResourceStrings.h"

namespace kelvo {

namespace {

constexpr TextView kLineEnd = u"\r\n";
constexpr TextView kIndent = u"   ";

class PlanWriter {
 public:
  explicit PlanWriter(const StringSource& strings) : strings_(strings) {}

  Text Say(int id, const std::vector<Text>& args = {}) const {
    return FillArguments(strings_.Load(id), args);
  }
  void Line(const Text& text, bool indented = false) {
    if (indented) out_ += kIndent;
    out_ += text;
    out_ += kLineEnd;
  }
  // A heading and its items, or "none".
  void List(int headingId, const std::vector<Text>& items) {
    Line(Say(headingId));
    if (items.empty()) Line(Say(res::kPlanNone), true);
    for (const Text& item : items) Line(item, true);
  }
  Text Result() && { return std::move(out_); }

 private:
  const StringSource& strings_;
  Text out_;
};

Text ModeName(RunMode mode, const PlanWriter& writer) {
  switch (mode) {
    case RunMode::Quiet:
      return u"/quiet";
    case RunMode::Passive:
      return u"/passive";
    case RunMode::Interactive:
      break;
  }
  return writer.Say(res::kPlanInteractive);
}

}  // namespace

Text PlanText(const RunPlan& plan, const StringSource& strings, const FileSystem& files) {
  PlanWriter writer(strings);
  writer.Line(writer.Say(res::kPlanHeading, {ModeName(plan.mode, writer)}));
  writer.Line({});
  if (plan.steps.empty()) writer.Line(writer.Say(res::kPlanNoSteps));
  std::vector<Text> folders;
  std::vector<Text> checks;
  const Text limit = DecimalText(static_cast<std::int64_t>(kMaxCommandLineLength));
  int number = 0;
  for (const PlanStep& step : plan.steps) {
    const bool sql = step.kind == StepKind::SqlServer;
    writer.Line(DecimalText(++number) + u". " +
                strings.Load(sql ? res::kStepSqlServer : res::kStepProgramFiles));
    writer.Line(writer.Say(res::kPlanProgram, {step.program}), true);
    writer.Line(writer.Say(res::kPlanFolder, {step.folder}), true);
    writer.Line(
        writer.Say(res::kPlanCommandLine,
                   {u"\"" + step.program + u"\"" +
                    (step.maskedParameters.empty() ? Text() : u" " + step.maskedParameters)}),
        true);
    writer.Line({});
    for (const Text& folder : step.requiredFolders) {
      if (!files.DirectoryExists(folder)) folders.push_back(folder);
    }
    checks.push_back(writer.Say(res::kPlanCheckPresent, {step.mediumName}));
    checks.push_back(writer.Say(res::kPlanCheckLength, {step.mediumName, limit}));
    if (sql) checks.push_back(writer.Say(res::kPlanCheckInstance, {Text(kSqlInstance)}));
  }
  writer.List(res::kPlanFolders, folders);
  writer.List(res::kPlanChecks, checks);
  return std::move(writer).Result();
}

}  // namespace kelvo
