#pragma once
// What the operator can still use while the installation run waits: the window can be
// minimised and moved; every control that would start, stop or leave something is greyed.
#include <string_view>
#include <vector>

#include "wizard/pages/FormDefinition.h"

namespace kelvo {

// The shown page's controls greyed during the run: its bar buttons and its labels that open
// something when clicked, by name.
std::vector<std::string_view> GreyedDuringRun(const FormDefinition& form, std::string_view page);

// The buttons of the window's own caption strip.
enum class StripButton { Minimize, Maximize, Close };

// Minimising only: the operator may put the waiting wizard aside, not resize or close it.
bool WorksDuringRun(StripButton button);

}  // namespace kelvo
