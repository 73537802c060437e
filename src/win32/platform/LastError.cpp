#include "win32/platform/LastError.h"

#include "win32/WideText.h"

namespace kelvo::win32 {

Text SystemMessage(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  Text text = length == 0 ? Text() : FromWide(buffer, length);
  ::LocalFree(buffer);
  while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ')) {
    text.pop_back();
  }
  return text;
}

SystemError ErrorOf(DWORD error) {
  return {error, error == 0 ? Text() : SystemMessage(error)};
}

SystemError LastError() {
  return ErrorOf(::GetLastError());
}

}  // namespace kelvo::win32
