/*
 * The system account always gets the machine hive without an entry, whatever the other two flags
 * say.
 */
#include "wizard/restart/ResumeScope.h"

namespace kelvo {

ResumeScope ResumeScopeFor(bool asSystem, bool elevated, bool unattended) {
  if (asSystem) return ResumeScope::MachineWithoutEntry;
  return elevated && unattended ? ResumeScope::Machine : ResumeScope::Operator;
}

}  // namespace kelvo
