#pragma once
// The wizard's copy that an administrator's logon starts after a restart, kept in
// %ProgramData%\Kelvo\Installation as installers' caches are: a medium may be a share or a
// stick that ordinary users can write, and a program they replaced must never run with an
// administrator's rights. The folders and the copy are refused when anybody but the system and
// the administrators may change them.
#include <optional>

#include "platform/MediumFiles.h"
#include "platform/SystemError.h"
#include "platform/Text.h"
#include "wizard/restart/MediumOfStart.h"

namespace kelvo::win32 {

struct CachedCopy {
  Text path;     // the copy; empty when there is none
  Text refusal;  // why the folder cannot hold it, in English for the log
  SystemError error;
};

// The folder the copy lies in; empty when the system names no folder for all users' data.
Text WizardCacheFolder();
// Copies the running program there (under its own name), unless it runs from there already.
CachedCopy CacheRunningWizard();
// The medium this start works with; the cache's folder is looked up only for a saved run.
MediumOfStart MediumOfThisStart(const std::optional<Text>& stored, const MediumFiles& files);
// Removes the copy, unless it is the running program, and the folders when they are empty.
void RemoveCachedWizard();

}  // namespace kelvo::win32
