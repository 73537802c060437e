#pragma once
// The plain state record of the wizard window.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/WizardView.h"
#include "unit/wizard/EventLog.h"
#include "wizard/pages/FormDefinition.h"

namespace kelvo::test {

std::string PageName(Page page);

class FakeView : public WizardView {
 public:
  explicit FakeView(EventLog& log) : log_(log) {}

  Page page = Page::tsWelcome;
  std::map<CheckBox, bool> boxes;
  int version = 1;
  std::set<int> disabledVersions;
  Text databasePath;
  Text language;
  bool waitPanel = false;
  ScreenCursor cursor = ScreenCursor::Default;
  bool closed = false;
  std::vector<Text> steps;  // the wait panel's step lines, in order
  Text elapsedPattern;
  FinishedReport finishedReport;
  bool runControlsEnabled = true;
  // Runs inside each pump: what the operator does while the window handles its messages.
  std::function<void()> onPump;

  void ShowPage(Page p) override {
    page = p;
    log_.Add(std::string("page:") + PageName(p));
  }
  bool Checked(CheckBox box) const override {
    const auto found = boxes.find(box);
    return found != boxes.end() && found->second;
  }
  void SetChecked(CheckBox box, bool checked) override { boxes[box] = checked; }
  int ServerVersion() const override { return version; }
  void SetServerVersion(int index) override { version = index; }
  void EnableServerVersion(int index, bool enabled) override {
    if (!enabled) disabledVersions.insert(index);
  }
  Text DatabasePath() const override { return databasePath; }
  void SetDatabasePath(const Text& path) override { databasePath = path; }
  void FocusDatabasePath() override { log_.Add("focus:path"); }
  Text LanguageText() const override { return language; }
  void SetLanguageText(const Text& text) override { language = text; }
  void SetWaitPanelVisible(bool visible) override {
    waitPanel = visible;
    log_.Add(visible ? "panel:on" : "panel:off");
  }
  void SetScreenCursor(ScreenCursor c) override {
    cursor = c;
    log_.Add(c == ScreenCursor::HourGlass ? "cursor:hourglass" : "cursor:default");
  }
  void SetRunControlsEnabled(bool enabled) override {
    runControlsEnabled = enabled;
    log_.Add(enabled ? "controls:on" : "controls:off");
  }
  void ShowRunStep(const Text& step, const Text& pattern) override {
    steps.push_back(step);
    elapsedPattern = pattern;
  }
  void ShowFinishedReport(const FinishedReport& report) override { finishedReport = report; }
  void ProcessMessages() override {
    log_.Add("pump");
    if (onPump) onPump();
  }
  void Close() override {
    closed = true;
    log_.Add("close");
  }

 private:
  EventLog& log_;
};

inline std::string PageName(Page page) {
  return std::string(PageControlName(page));
}

}  // namespace kelvo::test
