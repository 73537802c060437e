// Measures the wizard against the floor program, alternating the two in one run: the time from
// the start of the process to its first painted window, the peak working set on the first page,
// and, in the wizard, a full language switch (English, Italian, back to German).
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/Medium.h"
#include "support/WindowFinder.h"
#include "support/WizardProcess.h"

namespace {

using namespace kelvo;
using namespace kelvo::test;

double Now() {
  LARGE_INTEGER counter{};
  LARGE_INTEGER frequency{};
  ::QueryPerformanceCounter(&counter);
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Sample {
  double startMs = 0;
  double peakWorkingSetKb = 0;
};

// Starts the program and waits until its first window is shown, painted and its message loop
// answers.
Sample MeasureStart(const std::wstring& program, const std::wstring& directory,
                    const std::wstring& windowClass, HWND* shown, PROCESS_INFORMATION* info) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  std::wstring commandLine = L"\"" + program + L"\"";
  const double begin = Now();
  ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                   directory.c_str(), &startup, info);
  ::WaitForInputIdle(info->hProcess, 20000);
  HWND window = nullptr;
  WaitUntil([&] {
    window = ::FindWindowW(windowClass.c_str(), nullptr);
    return window != nullptr && ::IsWindowVisible(window);
  });
  DWORD_PTR result = 0;
  ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result);
  Sample sample;
  sample.startMs = Now() - begin;
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof(memory);
  ::GetProcessMemoryInfo(info->hProcess, &memory, sizeof(memory));
  sample.peakWorkingSetKb = static_cast<double>(memory.PeakWorkingSetSize) / 1024.0;
  *shown = window;
  return sample;
}

void End(PROCESS_INFORMATION& info) {
  ::TerminateProcess(info.hProcess, 0);
  ::WaitForSingleObject(info.hProcess, 10000);
  ::CloseHandle(info.hThread);
  ::CloseHandle(info.hProcess);
}

double SwitchLanguages(HWND wizard) {
  const HWND box = FindDescendant(wizard, id::kLanguages);
  const HWND page = ::GetParent(box);
  const double begin = Now();
  for (const wchar_t* entry : {L"ENG", L"IT", L"DEU"}) {
    const LRESULT index = ::SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(entry));
    ::SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageW(page, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(box), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(box));
  }
  return Now() - begin;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(3, _wtoi(argv[1])) : 21;
  Medium medium;
  wchar_t module[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, module, MAX_PATH);
  std::wstring folder = module;
  folder = folder.substr(0, folder.find_last_of(L'\\'));
  const std::wstring floor = folder + L"\\floor_window.exe";
  const std::wstring wizard = reinterpret_cast<const wchar_t*>((medium / u"KelvoInstall.exe").c_str());
  const std::wstring mediumFolder = reinterpret_cast<const wchar_t*>(medium.Path().c_str());

  std::vector<double> startRatios, memoryRatios, wizardStart, floorStart, wizardMemory,
      floorMemory, switches;
  for (int run = 0; run < runs; ++run) {
    HWND window = nullptr;
    PROCESS_INFORMATION floorProcess{};
    const Sample floorSample = MeasureStart(floor, folder, L"FloorWindow", &window, &floorProcess);
    End(floorProcess);
    PROCESS_INFORMATION wizardProcess{};
    const Sample wizardSample =
        MeasureStart(wizard, mediumFolder, L"TFrmKelvoInstall", &window, &wizardProcess);
    switches.push_back(SwitchLanguages(window));
    End(wizardProcess);
    floorStart.push_back(floorSample.startMs);
    wizardStart.push_back(wizardSample.startMs);
    floorMemory.push_back(floorSample.peakWorkingSetKb);
    wizardMemory.push_back(wizardSample.peakWorkingSetKb);
    startRatios.push_back(wizardSample.startMs / floorSample.startMs);
    memoryRatios.push_back(wizardSample.peakWorkingSetKb / floorSample.peakWorkingSetKb);
  }
  std::printf("runs: %d (wizard and floor alternating)\n", runs);
  std::printf("start to first painted window: wizard %.1f ms, floor %.1f ms, median ratio %.2f "
              "(target <= 1.2)\n",
              Median(wizardStart), Median(floorStart), Median(startRatios));
  std::printf("peak working set on the first page: wizard %.0f KiB, floor %.0f KiB, median "
              "ratio %.2f (target <= 1.5)\n",
              Median(wizardMemory), Median(floorMemory), Median(memoryRatios));
  std::printf("full language switch in the exe (ENG, IT, DEU): median %.2f ms (target <= 10)\n",
              Median(switches));
  return 0;
}
