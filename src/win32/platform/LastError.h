#pragma once
// The system's error numbers with their messages.
#include <windows.h>

#include "platform/SystemError.h"

namespace kelvo::win32 {

// The system's message for the error, without its closing line break.
Text SystemMessage(DWORD error);

SystemError ErrorOf(DWORD error);
// The calling thread's last error.
SystemError LastError();

}  // namespace kelvo::win32
