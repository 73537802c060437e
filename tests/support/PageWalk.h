#pragma once
// The way through the first four pages on a medium with an installer folder, looking at each.
#include <functional>

#include "support/Medium.h"
#include "support/WizardProcess.h"

namespace kelvo::test {

// The setup program and the 64-bit database-server installer as stubs, so every page is shown.
void AddTheInstallers(const Medium& medium);

// Calls `atPage` on the welcome, program-files, database-server and start pages in turn; the
// medium's own folder is the database directory. Stops early if a page is not reached.
void WalkToTheStartPage(WizardProcess& wizard, const Medium& medium,
                        const std::function<void()>& atPage);

}  // namespace kelvo::test
