#pragma once
// Which medium a start works with: the folder of the program that runs, except for the wizard's
// copy that an administrator's logon starts after a restart, which goes on with the medium its
// saved run was started from.
#include <optional>

#include "platform/Text.h"

namespace kelvo {

struct MediumOfStart {
  Text medium;       // the folder the installers, the settings and the seal are read from
  Text programFile;  // the medium's own program, beside which its language data lies
  Text note;         // for the log; empty when there is nothing to say
};

// `cacheFolder`: where the wizard's copy is kept; empty when there is no saved run to go on with.
MediumOfStart MediumForStart(const Text& runningProgram, const Text& cacheFolder,
                             const std::optional<Text>& stored);

}  // namespace kelvo
