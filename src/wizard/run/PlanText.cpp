/*
 * Renders a RunPlan as localized text with CR LF line ends. PlanWriter accumulates lines and fills
 * string resources with arguments. PlanText writes the heading and language, then one numbered
 * block per step, collecting missing folders and checks as it goes. After the steps come the
 * configuration block, the folder and check lists, and, for more than one step, the restart
 * handling.
 */
#include "wizard/run/PlanText.h"

#include <algorithm>

#include "dialogs/ReplaceTokens.h"
#include "wizard/checks/Finding.h"
#include "wizard/medium/Seal.h"
#include "wizard/run/CommandLine.h"
#include "wizard/run/StepNames.h"
#include "wizard/strings/ResourceStrings.h"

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
    // An empty list still gets its heading and one indented "none" line, so each list appears in
    // the text.
    Line(Say(headingId));
    if (items.empty()) Line(Say(res::kPlanNone), true);
    for (const Text& item : items) Line(item, true);
  }
  // Callable only on an rvalue, so `std::move(writer).Result()` hands over the text and leaves the
  // writer spent.
  Text Result() && { return std::move(out_); }

 private:
  const StringSource& strings_;
  Text out_;
};

int MachineCheckTextId(TextView name) {
  if (name == check::kPendingRestart) return res::kPlanCheckPendingRestart;
  if (name == check::kFreeSpace) return res::kPlanCheckFreeSpace;
  if (name == check::kDataFolder) return res::kPlanCheckDataFolder;
  if (name == check::kInstanceLeftover) return res::kPlanCheckLeftover;
  if (name == check::kSaPassword) return res::kPlanCheckPassword;
  // Any name matching none of the five gets the sector text.
  return res::kPlanCheckSector;
}

std::vector<Text> MachineChecks(const RunPlan& plan, const PlanWriter& writer) {
  std::vector<Text> lines;
  for (const TextView name : plan.machineChecks) {
    const bool skipped = std::find(plan.skippedChecks.begin(), plan.skippedChecks.end(), name) !=
                         plan.skippedChecks.end();
    // The free-space check takes the two megabyte minimums; every other check gets only the
    // instance name.
    const std::vector<Text> args =
        name == check::kFreeSpace
            ? std::vector<Text>{DecimalText(static_cast<std::int64_t>(plan.minimumFreeSpaceMB)),
                                DecimalText(static_cast<std::int64_t>(plan.minimumDataSpaceMB))}
            : std::vector<Text>{Text(kSqlInstance)};
    // A skipped check is written by its name alone, without these arguments.
    lines.push_back(skipped ? writer.Say(res::kPlanCheckSkipped, {Text(name)})
                            : writer.Say(MachineCheckTextId(name), args));
  }
  return lines;
}

int RestartTextId(RestartHandling handling) {
  switch (handling) {
    case RestartHandling::Exit:
      return res::kPlanRestartExit;
    case RestartHandling::Restart:
      return res::kPlanRestartForced;
    case RestartHandling::GoOn:
      return res::kPlanRestartSkipped;
    case RestartHandling::Ask:
      break;
  }
  // Ask, and any value outside the four, gives the asking text.
  return res::kPlanRestartAsk;
}

Text ModeName(RunMode mode, const PlanWriter& writer) {
  const Text name = ModeSwitch(mode);
  // A mode without switch text is named by the localized interactive string.
  return name.empty() ? writer.Say(res::kPlanInteractive) : name;
}

}  // namespace

Text PlanText(const RunPlan& plan, const StringSource& strings, const FileSystem& files) {
  PlanWriter writer(strings);
  writer.Line(writer.Say(res::kPlanHeading, {ModeName(plan.mode, writer)}));
  if (!plan.language.empty()) {
    writer.Line(plan.languageRefused.empty()
                    ? writer.Say(res::kPlanLanguage, {plan.language})
                    : writer.Say(res::kPlanLanguageRefused, {plan.language, plan.languageRefused}));
  }
  writer.Line({});
  if (plan.steps.empty()) writer.Line(writer.Say(res::kPlanNoSteps));
  std::vector<Text> folders;
  // The medium check always heads the check list, naming the seal file whether the medium is
  // sealed or not.
  std::vector<Text> checks = {writer.Say(
      plan.mediumSealed ? res::kPlanCheckMedium : res::kPlanNoMediumCheck, {Text(kSealFileName)})};
  const Text limit = DecimalText(static_cast<std::int64_t>(kMaxCommandLineLength));
  int number = 0;
  for (const PlanStep& step : plan.steps) {
    // Numbers run from 1 in plan order, with steps done before the restart counted too.
    writer.Line(Concat({DecimalText(++number), u". ", StepName(step.kind, strings)}));
    // A step done before the restart gets only a note: no program, command line, folders or
    // checks.
    if (step.doneBeforeRestart) {
      writer.Line(writer.Say(res::kPlanDoneBeforeRestart), true);
      writer.Line({});
      continue;
    }
    writer.Line(writer.Say(res::kPlanProgram, {step.program}), true);
    writer.Line(writer.Say(res::kPlanFolder, {step.folder}), true);
    writer.Line(
        writer.Say(res::kPlanCommandLine,
                   {Concat({u"\"", step.program, u"\"", step.maskedParameters.empty() ? u"" : u" ",
                            step.maskedParameters})}),
        true);
    writer.Line({});
    for (const Text& folder : step.requiredFolders) {
      // Only folders missing at the time of writing are listed; a folder that two steps require
      // and that is missing is listed twice.
      if (!files.DirectoryExists(folder)) folders.push_back(folder);
    }
    checks.push_back(writer.Say(res::kPlanCheckPresent, {step.mediumName}));
    checks.push_back(writer.Say(res::kPlanCheckLength, {step.mediumName, limit}));
    // Only the SQL Server step adds the instance check, once per such step.
    if (step.kind == StepKind::SqlServer)
      checks.push_back(writer.Say(res::kPlanCheckInstance, {Text(kSqlInstance)}));
  }
  if (plan.configuration) {
    writer.Line(writer.Say(plan.mode == RunMode::Interactive ? res::kPlanConfigurationOnFinish
                                                             : res::kPlanConfigurationAtEnd));
    writer.Line(writer.Say(res::kPlanProgram,
                           {Joined(plan.configuration->candidates, writer.Say(res::kPlanOr))}),
                true);
    writer.Line(writer.Say(res::kPlanCommandLine, {plan.configuration->maskedParameters}), true);
    writer.Line({});
  }
  writer.List(res::kPlanFolders, folders);
  writer.List(res::kPlanChecks, checks);
  if (!plan.machineChecks.empty())
    writer.List(res::kPlanMachineChecks, MachineChecks(plan, writer));
  // Restart handling is shown only when there is more than one step.
  if (plan.steps.size() > 1) {
    writer.Line(writer.Say(res::kPlanRestart, {writer.Say(RestartTextId(plan.restart))}));
  }
  return std::move(writer).Result();
}

}  // namespace kelvo
