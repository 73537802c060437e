#pragma once
// Which medium a start works with: the folder of the program that runs, except for the wizard's
// copy that an administrator's logon starts after a restart, which goes on with the medium its
// saved run was started from.
#include <functional>
#include <optional>
#include <vector>

#include "platform/Text.h"

namespace kelvo {

struct MediumOfStart {
  Text medium;       // the folder the installers, the settings and the seal are read from
  Text programFile;  // the medium's own program, beside which its language data lies
  Text note;         // for the log; empty when there is nothing to say
};

// What a medium is (MediumIdentity) at a folder, for its program of that name; empty when nothing
// is there.
using IdentityAt = std::function<Text(const Text& medium, const Text& programFile)>;

// `cacheFolder`: where the wizard's copy is kept; empty when there is no saved run to go on with.
// A saved medium no longer at its drive letter (a stick, a share mapped anew) is looked for at
// the same path on each of `driveLetters`, and taken where it is the same medium.
MediumOfStart MediumForStart(const Text& runningProgram, const Text& cacheFolder,
                             const std::optional<Text>& stored,
                             const std::vector<char16_t>& driveLetters,
                             const IdentityAt& identityAt);

}  // namespace kelvo
