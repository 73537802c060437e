#pragma once
// How the started programs read their command lines back into arguments.
#include <vector>

#include "platform/Text.h"

namespace kelvo::test {

// The arguments CommandLineToArgvW gives for a program started with these parameters.
std::vector<Text> ParseArguments(TextView line);

}  // namespace kelvo::test
