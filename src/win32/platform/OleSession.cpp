#include "win32/platform/OleSession.h"

#include <ole2.h>

namespace kelvo::win32 {

namespace {

class OleSession {
 public:
  OleSession() : initialized_(SUCCEEDED(::OleInitialize(nullptr))) {}
  ~OleSession() {
    if (initialized_) ::OleUninitialize();
  }
  OleSession(const OleSession&) = delete;
  OleSession& operator=(const OleSession&) = delete;

 private:
  bool initialized_;
};

}  // namespace

void EnsureOle() {
  static const OleSession session;
}

}  // namespace kelvo::win32
