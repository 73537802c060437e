#pragma once
// Every resource string the program carries, in German: the native texts of the string table.
#include <vector>

#include "platform/StringSource.h"

namespace kelvo {

const std::vector<NativeString>& ProgramStrings();

// Looks a number up among the program's own strings; empty when there is none.
Text NativeStringText(int id);

}  // namespace kelvo
