#pragma once
// Whether the program runs as the system's own account (LocalSystem), as deployment tools and
// start-up scripts start it, and with which rights.

namespace kelvo::win32 {

bool RunsAsSystem();
// Whether the program has an administrator's full rights (elevated, or no rights were taken
// from it).
bool RunsElevated();

}  // namespace kelvo::win32
