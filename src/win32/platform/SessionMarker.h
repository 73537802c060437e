#pragma once
// A mark of the running Windows session: a volatile registry key, which the system drops when
// it restarts, holding the time it was made.
#include "platform/Text.h"

namespace kelvo::win32 {

// The mark, made at its first use in this session; empty when no hive takes it. The machine's
// hive is used where it can be written (a logoff does not end it), else the operator's.
Text SessionMarker();

}  // namespace kelvo::win32
