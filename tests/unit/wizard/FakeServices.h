#pragma once
// Fakes of the system services the handlers use: they record what they were asked and answer
// from a script.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "dialogs/DialogPresenter.h"
#include "localizer/LanguageRuntime.h"
#include "platform/MachineFacts.h"
#include "platform/ProcessLauncher.h"
#include "platform/ResumeStore.h"
#include "platform/SetupSummaries.h"
#include "platform/Shell.h"
#include "platform/StringSource.h"
#include "platform/SystemInfo.h"
#include "unit/wizard/EventLog.h"
#include "wizard/strings/ProgramStrings.h"

namespace kelvo::test {

// A launch that throws instead of returning, as a failing start might.
struct ScriptedLaunch {
  LaunchResult result;
  bool throws = false;
};

class FakeLauncher : public ProcessLauncher {
 public:
  explicit FakeLauncher(EventLog& log) : log_(log) {}
  std::vector<LaunchRequest> requests;
  std::deque<ScriptedLaunch> script;   // empty: started, and ended with 0 when waited for
  std::function<void()> duringLaunch;  // the operator's doing while the program runs

  LaunchResult Launch(const LaunchRequest& request) override {
    requests.push_back(request);
    log_.Add("start:", request.file);
    if (duringLaunch) duringLaunch();
    ScriptedLaunch next{{{}, request.wait ? std::optional<std::uint32_t>(0) : std::nullopt}};
    if (!script.empty()) {
      next = script.front();
      script.pop_front();
    }
    if (next.throws) throw std::runtime_error("start failed");
    return next.result;
  }

 private:
  EventLog& log_;
};

// A 64-bit Windows without SQL Server; variables are looked up in a table.
class FakeSystem : public SystemInfo {
 public:
  bool is64Bit = true;
  std::set<Text> instances;
  std::map<Text, Text> environment;  // names in upper case

  bool Is64BitWindows() const override { return is64Bit; }
  bool SqlServerInstanceRegistered(const Text& name) const override {
    return instances.contains(name);
  }
  Text ExpandEnvironmentVariables(const Text& text) const override {
    Text out;
    std::size_t at = 0;
    for (;;) {
      const auto open = text.find(u'%', at);
      const auto close = open == Text::npos ? Text::npos : text.find(u'%', open + 1);
      if (close == Text::npos) return out + text.substr(at);
      const auto found = environment.find(AsciiUpper(text.substr(open + 1, close - open - 1)));
      if (found == environment.end()) {
        out += text.substr(at, close - at);
        at = close;
        continue;
      }
      out += text.substr(at, open - at) + found->second;
      at = close + 1;
    }
  }
  // Latin-1 stands in for the ANSI code page.
  Text FromAnsiCodePage(std::string_view bytes) const override {
    Text out;
    for (const char c : bytes) out.push_back(static_cast<unsigned char>(c));
    return out;
  }
};

// The SQL installer's summary the test lays out, in a version folder, written when it says.
class FakeSummaries : public SetupSummaries {
 public:
  std::uint64_t now = 1000;
  std::optional<SetupSummaryFile> summary;
  std::uint64_t written = 2000;

  std::uint64_t Now() const override { return now; }
  std::vector<SummaryOnDisk> List() const override {
    if (!summary) return {};
    return {{u"160", summary->path, written}};
  }
  std::optional<SetupSummaryFile> Read(const Text& path) const override {
    if (!summary || summary->path != path) return std::nullopt;
    return summary;
  }
};

// A healthy machine unless a test says otherwise.
class FakeMachine : public MachineFacts {
 public:
  std::vector<Text> pendingRestart;
  VolumeFacts volume{.known = true, .root = u"C:\\", .freeBytes = 100ull << 30};
  std::map<Text, VolumeFacts> volumes;  // by the path asked for; else `volume`
  FolderFacts folder;
  std::set<Text> services;
  PasswordPolicyVerdict policy{PasswordPolicyAnswer::Accepted, {}};
  mutable std::vector<Text> passwordsAsked;

  std::vector<Text> PendingRestartReasons() const override { return pendingRestart; }
  Text SystemDrive() const override { return u"C:\\"; }
  VolumeFacts Volume(const Text& path) const override {
    const auto found = volumes.find(path);
    return found == volumes.end() ? volume : found->second;
  }
  FolderFacts Folder(const Text&) const override { return folder; }
  bool ServiceExists(const Text& name) const override { return services.contains(name); }
  PasswordPolicyVerdict ValidatePassword(const Text& account, const Text& password) const override {
    passwordsAsked.push_back(account + u":" + password);
    return policy;
  }
};

// Keeps the state and the RunOnce entry in memory; a restart is an event.
class FakeResumeStore : public ResumeStore {
 public:
  explicit FakeResumeStore(EventLog& log) : log_(log) {}
  std::optional<Text> state;
  std::optional<Text> runOnce;
  SystemError saveError;
  SystemError restartError;
  Text session = u"session 1";
  // What an entry starts; empty: no entry, for `whyNone`.
  Text entryProgram = u"D:\\Kelvo\\KelvoInstall.exe";
  Text whyNone;

  std::optional<Text> Load() const override { return state; }
  Text Session() override { return session; }
  Text EntryProgram(Text& why) override {
    why = whyNone;
    return entryProgram;
  }
  SystemError Save(const Text& text) override {
    if (!saveError) state = text;
    return saveError;
  }
  SystemError AddRunOnce(const Text& commandLine) override {
    runOnce = commandLine;
    return {};
  }
  void Clear() override {
    state.reset();
    runOnce.reset();
  }
  SystemError RestartSystem() override {
    log_.Add("restart:", restartError ? u"refused" : u"started");
    return restartError;
  }

 private:
  EventLog& log_;
};

class FakeShell : public Shell {
 public:
  explicit FakeShell(EventLog& log) : log_(log) {}
  Text programFiles = u"C:\\Program Files (x86)";
  std::vector<Text> opened;

  Text ProgramFilesFolder() override { return programFiles; }
  Text SystemFolder() override { return u"C:\\Windows\\system32"; }
  void OpenAddress(const Text& address) override {
    opened.push_back(address);
    log_.Add("open:", address);
  }
  void Beep(unsigned type) override { log_.Add("beep:" + std::to_string(type)); }

 private:
  EventLog& log_;
};

// Logs each box as "box[<caption>]:<text>" and each task dialog as "task:<instruction>".
class RecordingPresenter : public DialogPresenter {
 public:
  explicit RecordingPresenter(EventLog& log) : log_(log) {}
  std::vector<MessageBoxSpec> boxes;
  std::vector<TaskDialogSpec> taskDialogs;
  std::deque<int> taskAnswers;   // empty: the dialog is closed with No
  bool boxThrows = false;        // as a box that cannot be shown might
  std::function<void()> onTask;  // what happens while a task dialog is open

  int ShowMessageBox(const MessageBoxSpec& shown) override {
    boxes.push_back(shown);
    log_.Add("box[" + TextToUtf8(shown.caption) + "]:", shown.text);
    if (boxThrows) throw std::runtime_error("no box");
    return 1;
  }
  int ShowTaskDialog(const TaskDialogSpec& shown) override {
    taskDialogs.push_back(shown);
    log_.Add("task:", shown.instruction);
    if (onTask) onTask();
    if (taskAnswers.empty()) return 7;
    const int answer = taskAnswers.front();
    taskAnswers.pop_front();
    return answer;
  }

 private:
  EventLog& log_;
};

// The program's German strings, some of which a test may replace as a language switch would.
class FakeStrings : public StringSource {
 public:
  std::map<int, Text> replaced;
  Text Load(int id) const override {
    const auto found = replaced.find(id);
    return found != replaced.end() ? found->second : NativeStringText(id);
  }
};

class FakeLanguage : public LanguageRuntime {
 public:
  bool failed = false;
  bool Initialized() const override { return false; }
  void SwitchToExt(const Text&) override {}
  bool FailureReported() const override { return failed; }
};

}  // namespace kelvo::test
