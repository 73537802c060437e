// Measures the wizard against its NSIS peer and a one-window program, in rounds that start the
// three in turn (the first of each round rotates): the time from the start of the process to its
// first painted window, the process's own CPU time until then, the peak working set on the first
// page, the size of each program, and in the wizard the windows of its first page, the phases of
// its start and one language switch until the window is repainted. Ratios are taken within a
// round, so that the load of the machine, which changes between rounds, cancels out.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/Medium.h"
#include "support/WindowFinder.h"
#include "support/WizardProcess.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/window/StartTrace.h"

namespace {

using namespace kelvo;
using namespace kelvo::test;
using win32::Wide;

constexpr DWORD kLimitMs = 20000;

struct Program {
  const char* name;
  std::wstring path;
  std::wstring folder;
  std::wstring windowClass;
};

struct Started {
  win32::UniqueKernelHandle process;
  HWND window = nullptr;
  LARGE_INTEGER begin{};
  double startMs = 0;
  double cpuMs = 0;
  double peakWorkingSetKb = 0;
};

double CounterMs(LONGLONG ticks) {
  LARGE_INTEGER frequency{};
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(ticks) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Counter() {
  LARGE_INTEGER counter{};
  ::QueryPerformanceCounter(&counter);
  return counter;
}

double Now() {
  return CounterMs(Counter().QuadPart);
}

std::string ReadAll(const std::wstring& path) {
  const win32::UniqueKernelHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                     OPEN_EXISTING, 0, nullptr));
  std::string text;
  if (file.get() == INVALID_HANDLE_VALUE) return text;
  char buffer[4096];
  DWORD read = 0;
  while (::ReadFile(file.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0)
    text.append(buffer, read);
  return text;
}

// The CPU time a program has used, in ms, with the 10 ms steps of the Linux process it runs as
// (Wine answers GetProcessTimes for another process with the caller's own times). The process
// is the one whose command line starts with the program's path; -1 when there is not exactly
// one.
double CpuMs(const std::wstring& programPath) {
  const std::string wanted = TextToUtf8(win32::FromWide(programPath.c_str()));
  const auto sameText = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && _strnicmp(a.data(), b.data(), a.size()) == 0;
  };
  double found = -1;
  WIN32_FIND_DATAW entry{};
  const HANDLE search = ::FindFirstFileW(L"Z:\\proc\\*", &entry);
  if (search == INVALID_HANDLE_VALUE) return -1;
  do {
    if (entry.cFileName[0] < L'0' || entry.cFileName[0] > L'9') continue;
    const std::wstring folder = std::wstring(L"Z:\\proc\\") + entry.cFileName;
    const std::string commandLine = ReadAll(folder + L"\\cmdline");
    if (!sameText(std::string_view(commandLine.c_str()), wanted)) continue;
    // utime and stime are the 14th and 15th fields, after the name in parentheses.
    const std::string stat = ReadAll(folder + L"\\stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    unsigned long long user = 0, system = 0;
    if (std::sscanf(stat.c_str() + close + 1,
                    " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user,
                    &system) != 2) {
      continue;
    }
    if (found >= 0) {
      found = -1;  // two of them: neither is sure to be ours
      break;
    }
    found = static_cast<double>(user + system) * 10.0;
  } while (::FindNextFileW(search, &entry));
  ::FindClose(search);
  return found;
}

// Of no values: -1, as a figure that could not be read.
double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::wstring FolderOf(const std::wstring& path) {
  return path.substr(0, path.find_last_of(L'\\'));
}

double FileKb(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return static_cast<double>(data.nFileSizeLow) / 1000.0;
}

double LanguageFilesKb(const std::wstring& folder) {
  double total = 0;
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((folder + L"\\*.lng").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do total += static_cast<double>(found.nFileSizeLow) / 1000.0;
  while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return total;
}

// Polls every millisecond, unlike the tests' wait, whose 20 ms steps would be part of each figure;
// not faster, as every poll is a round trip to the Wine server the measured program needs too.
template <typename Condition>
bool PollUntil(Condition condition) {
  const ULONGLONG end = ::GetTickCount64() + kLimitMs;
  while (!condition()) {
    if (::GetTickCount64() > end) return false;
    ::Sleep(1);
  }
  return true;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(child);
  return TRUE;
}

// The window and all its descendants, each of which keeps its own update region.
std::vector<HWND> WindowTree(HWND top) {
  std::vector<HWND> windows{top};
  ::EnumChildWindows(top, &CollectChild, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool NeedsPaint(HWND window) {
  return ::IsWindowVisible(window) && ::GetUpdateRect(window, nullptr, FALSE);
}

bool PaintPending(const std::vector<HWND>& windows) {
  return std::any_of(windows.begin(), windows.end(), &NeedsPaint);
}

HWND ShownWindow(DWORD processId, const std::wstring& windowClass) {
  for (HWND window : TopLevelWindowsOf(processId)) {
    if (::IsWindowVisible(window) && ClassName(window) == windowClass) return window;
  }
  return nullptr;
}

// Starts the program and returns once its first window is shown, painted, and its message loop
// answers.
Started Start(const Program& program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  std::wstring commandLine = L"\"" + program.path + L"\"";
  Started started;
  started.begin = Counter();
  const double begin = CounterMs(started.begin.QuadPart);
  if (!::CreateProcessW(program.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, program.folder.c_str(), &startup, &info)) {
    std::fprintf(stderr, "cannot start %ls\n", program.path.c_str());
    std::exit(1);
  }
  ::CloseHandle(info.hThread);
  started.process.reset(info.hProcess);
  ::WaitForInputIdle(info.hProcess, kLimitMs);
  const bool shown = PollUntil([&] {
    if (started.window == nullptr)
      started.window = ShownWindow(info.dwProcessId, program.windowClass);
    return started.window != nullptr && !PaintPending(WindowTree(started.window));
  });
  DWORD_PTR result = 0;
  if (shown) ::SendMessageTimeoutW(started.window, WM_NULL, 0, 0, SMTO_NORMAL, kLimitMs, &result);
  started.startMs = Now() - begin;
  started.cpuMs = CpuMs(program.path);
  if (!shown) {
    std::fprintf(stderr, "%s showed no painted window\n", program.name);
    std::exit(1);
  }
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof(memory);
  ::GetProcessMemoryInfo(info.hProcess, &memory, sizeof(memory));
  started.peakWorkingSetKb = static_cast<double>(memory.PeakWorkingSetSize) / 1024.0;
  return started;
}

// Asks the program to close, as its close box would; ends it if it will not.
void End(Started& started) {
  ::PostMessageW(started.window, WM_CLOSE, 0, 0);
  if (::WaitForSingleObject(started.process.get(), 3000) == WAIT_OBJECT_0) return;
  ::TerminateProcess(started.process.get(), 0);
  ::WaitForSingleObject(started.process.get(), kLimitMs);
}

// Each switch picks the entry as the box reports a person's choice, and lasts until the handler
// has returned and the windows it left to be repainted are painted. Only those are polled: a
// poll of all of them would take the Wine server from the painting it measures.
void SwitchLanguages(HWND wizard, std::vector<double>& handled, std::vector<double>& repainted) {
  const HWND box = FindDescendant(wizard, id::kLanguages);
  const HWND page = ::GetParent(box);
  const std::vector<HWND> windows = WindowTree(wizard);
  for (const wchar_t* entry : {L"ENG", L"IT", L"DEU"}) {
    const LRESULT index = ::SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(entry));
    ::SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    const double begin = Now();
    ::SendMessageW(page, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(box), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(box));
    handled.push_back(Now() - begin);
    std::vector<HWND> waiting;
    std::copy_if(windows.begin(), windows.end(), std::back_inserter(waiting), &NeedsPaint);
    PollUntil([&] { return !PaintPending(waiting); });
    repainted.push_back(Now() - begin);
  }
}

// The wizard's phases: from the start of the process to each step it marked, in ms (the step's
// counter is the low 32 bits, compared with the same bits of the start).
constexpr std::size_t kSteps = static_cast<std::size_t>(win32::StartStep::kCount);
std::array<double, kSteps> StepTimes(const Started& started) {
  std::array<double, kSteps> times{};
  for (std::size_t step = 0; step < kSteps; ++step) {
    DWORD_PTR mark = 0;
    ::SendMessageTimeoutW(started.window, win32::kStartStepQuery, step, 0, SMTO_NORMAL, kLimitMs,
                          &mark);
    const DWORD elapsed = static_cast<DWORD>(mark) - started.begin.LowPart;
    times[step] = mark == 0 ? 0 : CounterMs(elapsed);
  }
  return times;
}

const char* Verdict(bool met) {
  return met ? "met" : "missed";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench <rounds> <peer.exe>\n");
    return 2;
  }
  const int rounds = std::max(3, _wtoi(argv[1]));
  Medium medium;
  wchar_t module[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, module, MAX_PATH);
  const std::wstring mediumFolder = Wide(medium.Path());
  enum : size_t { kWizard, kPeer, kFloor };
  const std::array<Program, 3> programs{{
      {"wizard", mediumFolder + L"\\KelvoInstall.exe", mediumFolder, L"TFrmKelvoInstall"},
      {"NSIS peer", argv[2], FolderOf(argv[2]), L"#32770"},
      {"one-window floor", FolderOf(module) + L"\\floor_window.exe", FolderOf(module),
       L"FloorWindow"},
  }};

  std::array<std::vector<double>, 3> starts, memory, cpu;
  std::vector<double> toPeer, toFloor, peerToFloor, memoryToPeer, cpuToPeer, handled, switches;
  std::array<std::vector<double>, kSteps> steps;
  std::size_t windows = 0, shownWindows = 0;
  for (int round = 0; round < rounds; ++round) {
    std::array<double, 3> start{}, peak{}, used{};
    for (size_t turn = 0; turn < 3; ++turn) {
      const size_t which = (static_cast<size_t>(round) + turn) % 3;
      Started started = Start(programs[which]);
      start[which] = started.startMs;
      peak[which] = started.peakWorkingSetKb;
      used[which] = started.cpuMs;
      if (which == kWizard) {
        const std::array<double, kSteps> times = StepTimes(started);
        for (std::size_t step = 0; step < kSteps; ++step) steps[step].push_back(times[step]);
        const std::vector<HWND> tree = WindowTree(started.window);
        windows = tree.size();
        shownWindows = static_cast<std::size_t>(std::count_if(
            tree.begin(), tree.end(), [](HWND w) { return ::IsWindowVisible(w) != FALSE; }));
        SwitchLanguages(started.window, handled, switches);
      }
      End(started);
    }
    for (size_t which = 0; which < 3; ++which) {
      starts[which].push_back(start[which]);
      memory[which].push_back(peak[which]);
      if (used[which] >= 0) cpu[which].push_back(used[which]);
    }
    toPeer.push_back(start[kWizard] / start[kPeer]);
    toFloor.push_back(start[kWizard] / start[kFloor]);
    peerToFloor.push_back(start[kPeer] / start[kFloor]);
    memoryToPeer.push_back(peak[kWizard] / peak[kPeer]);
    if (used[kWizard] >= 0 && used[kPeer] > 0) cpuToPeer.push_back(used[kWizard] / used[kPeer]);
  }

  std::printf("%d rounds, each starting the three programs in turn\n\n", rounds);
  std::printf("%-18s %26s %14s %20s %10s\n", "", "start to painted (median)", "CPU till then",
              "peak working set", "exe");
  for (size_t which = 0; which < 3; ++which) {
    std::printf("%-18s %23.0f ms %11.0f ms %16.1f MiB %7.0f KB\n", programs[which].name,
                Median(starts[which]), Median(cpu[which]), Median(memory[which]) / 1024.0,
                FileKb(programs[which].path));
  }
  // Each phase's median on its own: their sum need not be the median of the whole.
  const auto phase = [&](std::size_t from, std::size_t to) {
    std::vector<double> lengths;
    for (std::size_t round = 0; round < steps[to].size(); ++round) {
      const double begin = from == kSteps ? 0 : steps[from][round];
      lengths.push_back(steps[to][round] - begin);
    }
    return Median(lengths);
  };
  using Step = win32::StartStep;
  const auto at = [](Step step) { return static_cast<std::size_t>(step); };
  std::printf(
      "the wizard's start phases (medians): process start to main %.0f ms, main to window made "
      "%.0f ms, to first page made %.0f ms, to first paint %.0f ms\n",
      phase(kSteps, at(Step::Main)), phase(at(Step::Main), at(Step::WindowMade)),
      phase(at(Step::WindowMade), at(Step::PageMade)),
      phase(at(Step::PageMade), at(Step::Painted)));
  std::printf("the wizard's first page: %zu windows, %zu of them shown\n", windows, shownWindows);
  const double languageKb = LanguageFilesKb(mediumFolder);
  std::printf("(the wizard's language files beside it: %.0f KB)\n", languageKb);
  std::printf(
      "median ratio of start within a round: wizard/NSIS %.2f, wizard/floor %.2f, "
      "NSIS/floor %.2f\n",
      Median(toPeer), Median(toFloor), Median(peerToFloor));
  std::printf(
      "one language switch (ENG, IT, DEU in each round, %zu in all): median %.1f ms until its "
      "handler returned, %.1f ms until repainted\n\n",
      switches.size(), Median(handled), Median(switches));

  const double exeKb = FileKb(programs[kWizard].path);
  std::printf("start ratio to NSIS: %.2f (goal <= 0.85) %s\n", Median(toPeer),
              Verdict(Median(toPeer) <= 0.85));
  std::printf("start ratio to the floor: %.2f (goal <= 1.80) %s\n", Median(toFloor),
              Verdict(Median(toFloor) <= 1.80));
  std::printf("CPU until painted ratio to NSIS: %.2f (goal < 1.00) %s\n", Median(cpuToPeer),
              cpuToPeer.empty() ? "not read" : Verdict(Median(cpuToPeer) < 1.00));
  std::printf("peak working set ratio to NSIS: %.2f (goal <= 0.95) %s\n", Median(memoryToPeer),
              Verdict(Median(memoryToPeer) <= 0.95));
  std::printf("language switch until repainted: %.1f ms (goal <= 16) %s\n", Median(switches),
              Verdict(Median(switches) <= 16.0));
  std::printf("exe size: %.0f KB (goal <= 450) %s\n", exeKb, Verdict(exeKb <= 450.0));
  return 0;
}
