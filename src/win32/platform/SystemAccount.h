#pragma once
// Whether the program runs as the system's own account (LocalSystem), as deployment tools and
// start-up scripts start it.

namespace kelvo::win32 {

bool RunsAsSystem();

}  // namespace kelvo::win32
