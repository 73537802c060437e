// The exe's own thread primitives under the run time, linked as into the exe and used from
// several threads at once: exceptions thrown and caught, thread-local values and a function's
// static made once. Without GoogleTest, whose own threads need the library these replace.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr int kThreads = 6;
constexpr int kRounds = 3000;

std::atomic<int> made{0};

struct SlowToMake {
  SlowToMake() {
    ++made;
    ::Sleep(50);  // the other threads arrive while it is being made
  }
  int value = 42;
};

int SharedValue() {
  static SlowToMake shared;
  return shared.value;
}

thread_local int ownCount = 0;

struct Failure : std::exception {
  explicit Failure(int thrownIn) : round(thrownIn) {}
  int round;
};

struct Outcome {
  int caught = 0;
  int counted = 0;
  int shared = 0;
};

DWORD WINAPI Work(void* parameter) {
  auto* outcome = static_cast<Outcome*>(parameter);
  outcome->shared = SharedValue();
  for (int round = 0; round < kRounds; ++round) {
    try {
      ++ownCount;
      if (round % 2 == 0) throw Failure(round);
      throw std::string(static_cast<std::size_t>(round % 7 + 20), 'x');  // one on the heap
    } catch (const Failure& failure) {
      if (failure.round == round) ++outcome->caught;
    } catch (const std::string& text) {
      if (text.size() == static_cast<std::size_t>(round % 7 + 20)) ++outcome->caught;
    }
  }
  outcome->counted = ownCount;
  return 0;
}

}  // namespace

int main() {
  Outcome outcomes[kThreads];
  HANDLE threads[kThreads];
  for (int i = 0; i < kThreads; ++i) {
    threads[i] = ::CreateThread(nullptr, 0, &Work, &outcomes[i], 0, nullptr);
    if (threads[i] == nullptr) return 2;
  }
  ::WaitForMultipleObjects(kThreads, threads, TRUE, INFINITE);
  int failures = 0;
  for (int i = 0; i < kThreads; ++i) {
    ::CloseHandle(threads[i]);
    const Outcome& outcome = outcomes[i];
    if (outcome.caught != kRounds || outcome.counted != kRounds || outcome.shared != 42) {
      std::printf("thread %d: %d caught, %d counted, shared value %d (want %d, %d, 42)\n", i,
                  outcome.caught, outcome.counted, outcome.shared, kRounds, kRounds);
      ++failures;
    }
  }
  if (made != 1) {
    std::printf("the shared static was made %d times\n", made.load());
    ++failures;
  }
  if (ownCount != 0) {
    std::printf("the main thread's own count is %d, not 0\n", ownCount);
    ++failures;
  }
  std::printf(failures == 0 ? "passed\n" : "FAILED\n");
  return failures == 0 ? 0 : 1;
}
