#pragma once
// The program's resource strings, looked up at the moment they are shown so that they follow
// the interface language.
#include <span>

#include "platform/Text.h"

namespace kelvo {

struct NativeString {
  int id;
  TextView text;  // the German text the program carries
};

class StringSource {
 public:
  virtual ~StringSource() = default;
  virtual Text Load(int id) const = 0;
};

}  // namespace kelvo
