#pragma once
// The program's own resource strings: the STRINGTABLE of a module, read with LoadStringW.
#include <windows.h>

#include "platform/StringSource.h"

namespace kelvo::win32 {

class ModuleStringSource final : public StringSource {
 public:
  // The module stays loaded while this object is used; nullptr: the program file.
  explicit ModuleStringSource(HMODULE module = nullptr);

  // Empty when the table has no string of that number.
  Text Load(int id) const override;

 private:
  HMODULE module_;
};

}  // namespace kelvo::win32
