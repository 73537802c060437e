// The few thread primitives the run time's exception support and static initialisation use (a
// lock for the unwinder's tables and the exception pool, one-time initialisation, a thread-local
// key), on the Windows API. Otherwise the POSIX thread library of the toolchain comes with them:
// about 32 KB of the exe for a program that runs on one thread. The types and static
// initialisers are those the run time was compiled against: pointer-sized words, -1 to -3 for a
// lock or condition not made yet, 0 for a one-time flag not run yet.
#if defined(__MINGW32__)
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <new>

namespace {

using Word = std::intptr_t;

// -1 to -3: the static initialisers of a plain, recursive and error-checking lock.
bool NotMadeYet(Word word) {
  return word >= -3 && word <= -1;
}

// Never freed while the process runs: the run time's locks are static.
template <typename Made, typename Make>
Made* MadeOnFirstUse(Word* word, Make make) {
  const Word seen = *static_cast<volatile Word*>(word);
  if (NotMadeYet(seen)) {
    Made* made = make();
    if (made == nullptr) return nullptr;
    if (::InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(word), made,
                                            reinterpret_cast<void*>(seen)) !=
        reinterpret_cast<void*>(seen)) {
      delete made;  // another thread was first
    }
  }
  return reinterpret_cast<Made*>(*static_cast<volatile Word*>(word));
}

CRITICAL_SECTION* NewSection() {
  auto* section = new (std::nothrow) CRITICAL_SECTION;
  if (section != nullptr) ::InitializeCriticalSection(section);
  return section;
}

// Every kind of lock is recursive here, as a critical section is; none of the run time's
// callers locks a lock it holds and relies on failing.
CRITICAL_SECTION* SectionOf(Word* mutex) {
  return MadeOnFirstUse<CRITICAL_SECTION>(mutex, &NewSection);
}

CONDITION_VARIABLE* ConditionOf(Word* condition) {
  return MadeOnFirstUse<CONDITION_VARIABLE>(condition, [] {
    auto* made = new (std::nothrow) CONDITION_VARIABLE;
    if (made != nullptr) ::InitializeConditionVariable(made);
    return made;
  });
}

}  // namespace

extern "C" {

int pthread_mutex_init(Word* mutex, const void*) {
  *mutex = reinterpret_cast<Word>(NewSection());
  return *mutex != 0 ? 0 : ENOMEM;
}

int pthread_mutex_destroy(Word* mutex) {
  if (*mutex != 0 && !NotMadeYet(*mutex)) {
    auto* section = reinterpret_cast<CRITICAL_SECTION*>(*mutex);
    ::DeleteCriticalSection(section);
    delete section;
  }
  *mutex = -1;
  return 0;
}

int pthread_mutex_lock(Word* mutex) {
  CRITICAL_SECTION* section = SectionOf(mutex);
  if (section == nullptr) return ENOMEM;
  ::EnterCriticalSection(section);
  return 0;
}

int pthread_mutex_unlock(Word* mutex) {
  ::LeaveCriticalSection(reinterpret_cast<CRITICAL_SECTION*>(*mutex));
  return 0;
}

int pthread_cond_wait(Word* condition, Word* mutex) {
  CONDITION_VARIABLE* variable = ConditionOf(condition);
  if (variable == nullptr) return ENOMEM;
  ::SleepConditionVariableCS(variable, SectionOf(mutex), INFINITE);
  return 0;
}

int pthread_cond_broadcast(Word* condition) {
  CONDITION_VARIABLE* variable = ConditionOf(condition);
  if (variable == nullptr) return ENOMEM;
  ::WakeAllConditionVariable(variable);
  return 0;
}

// 0: not run, 1: running, 2: done.
int pthread_once(long* once, void (*run)()) {
  auto* state = reinterpret_cast<volatile LONG*>(once);
  if (*state == 2) return 0;
  if (::InterlockedCompareExchange(state, 1, 0) == 0) {
    run();
    ::InterlockedExchange(state, 2);
    return 0;
  }
  while (*state != 2) ::Sleep(0);
  return 0;
}

// The destructor is not run when a thread ends: only the program's one thread keeps values,
// and they last until the process ends.
int pthread_key_create(unsigned* key, void (*)(void*)) {
  const DWORD index = ::TlsAlloc();
  if (index == TLS_OUT_OF_INDEXES) return EAGAIN;
  *key = index;
  return 0;
}

void* pthread_getspecific(unsigned key) {
  // TlsGetValue clears the last error, which a caller of the run time may be about to read.
  const DWORD error = ::GetLastError();
  void* value = ::TlsGetValue(key);
  ::SetLastError(error);
  return value;
}

int pthread_setspecific(unsigned key, const void* value) {
  return ::TlsSetValue(key, const_cast<void*>(value)) ? 0 : EINVAL;
}

}  // extern "C"
#endif
