#pragma once
// A file a switch or the settings ask the program to write (the log, the plan): never on the
// installation medium, whose files a run starts and reads, and never a device.
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace kelvo {

enum class OutputTargetProblem { None, OnMedium, Device };

// `full` and `medium` as the system resolves them (full paths, "\" between folders).
OutputTargetProblem CheckOutputTarget(TextView full, TextView medium);

// "<asked> lies on the installation medium" or "<asked> is a device, not a file".
Text OutputTargetReason(OutputTargetProblem problem, TextView asked);

// Why the file a switch names (`asked`, relative to the working directory or full) must not be
// written; empty when it may.
Text OutputTargetRefusal(const Text& asked, const Text& medium, const FileSystem& files);

}  // namespace kelvo
