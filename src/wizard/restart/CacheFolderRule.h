#pragma once
// Whether a folder (or file) is fit to hold the wizard's copy that an administrator's logon
// starts: nobody but the system and the administrators may own it or change what lies in it.
// Otherwise an ordinary user could put a program of their own there and have it run with an
// administrator's rights.
#include <cstdint>
#include <vector>

#include "platform/Text.h"

namespace kelvo {

struct AccessEntry {
  bool allows = true;        // an allowing entry; denying ones only take rights away
  Text sid;                  // "S-1-5-32-544"
  std::uint32_t rights = 0;  // the access mask
  bool inheritOnly = false;  // given on to what is created inside, not to the object itself
};

struct ObjectSecurity {
  Text owner;           // the owner's SID, "S-1-5-18"
  bool hasList = true;  // false: no access list at all, which lets everybody do everything
  std::vector<AccessEntry> entries;
};

// Why others than the system and the administrators may change the object, in English for the
// log ("S-1-5-32-545 may write to it"); empty when nobody else may.
Text OthersMayChange(const ObjectSecurity& security);

}  // namespace kelvo
