#pragma once
// The program's own German resource strings, as its string table holds them: the one stand-in
// for a string source wherever a test needs the native texts.
#include "platform/StringSource.h"
#include "wizard/strings/ProgramStrings.h"

namespace kelvo::test {

class NativeStrings : public StringSource {
 public:
  Text Load(int id) const override { return NativeStringText(id); }
};

}  // namespace kelvo::test
