#include "win32/platform/StepJob.h"

#include <vector>

#include "win32/platform/LastError.h"
#include "win32/platform/MessagePump.h"

namespace kelvo::win32 {

namespace {

// A process of the job that is still running; none when no process is left or the job cannot
// be asked.
UniqueKernelHandle OneLeft(HANDLE job) {
  // Room for a handful of ids; a larger job reports its first ones, which is all a wait needs.
  constexpr DWORD kRoom = 64;
  std::vector<std::uint8_t> buffer(sizeof(JOBOBJECT_BASIC_PROCESS_ID_LIST) +
                                   kRoom * sizeof(ULONG_PTR));
  auto* list = reinterpret_cast<JOBOBJECT_BASIC_PROCESS_ID_LIST*>(buffer.data());
  list->NumberOfAssignedProcesses = kRoom;
  if (!::QueryInformationJobObject(job, JobObjectBasicProcessIdList, list,
                                   static_cast<DWORD>(buffer.size()), nullptr) &&
      ::GetLastError() != ERROR_MORE_DATA) {
    return UniqueKernelHandle();
  }
  for (DWORD i = 0; i < list->NumberOfProcessIdsInList; ++i) {
    UniqueKernelHandle process(
        ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(list->ProcessIdList[i])));
    if (process) return process;
  }
  return UniqueKernelHandle();
}

}  // namespace

StepJob::StepJob() : job_(::CreateJobObjectW(nullptr, nullptr)) {
  if (!job_) return;
  // A program that deliberately leaves the job may: refusing it would fail its start.
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_BREAKAWAY_OK;
  ::SetInformationJobObject(job_.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
}

SystemError StepJob::Hold(HANDLE process) {
  if (!job_) return LastError();
  if (!::AssignProcessToJobObject(job_.get(), process)) return LastError();
  holding_ = true;
  return {};
}

std::optional<std::uint64_t> StepJob::WaitForTheRest() {
  if (!holding_) return std::nullopt;
  UniqueKernelHandle left = OneLeft(job_.get());
  if (!left) return std::nullopt;
  const ULONGLONG start = ::GetTickCount64();
  do {
    WaitPumping(left.get());
    left = OneLeft(job_.get());
  } while (left);
  return ::GetTickCount64() - start;
}

}  // namespace kelvo::win32
