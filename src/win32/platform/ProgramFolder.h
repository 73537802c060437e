#pragma once
// Where the running program file lies.
#include "platform/Text.h"

namespace kelvo::win32 {

// The full path of the running program file.
Text ProgramFile();

// The folder of the running program file, without trailing backslash.
Text ProgramFolder();

}  // namespace kelvo::win32
