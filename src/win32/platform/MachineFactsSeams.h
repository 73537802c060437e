#pragma once
// The two facts Wine cannot produce, filled in from the environment for the tests that need
// them. Each fills only what the system left unanswered, so on Windows they change nothing the
// system answers.
#include <cstdint>
#include <optional>

namespace kelvo::win32 {

// KELVO_TEST_PASSWORD_POLICY=refuse: Wine has no password policy service, yet the wizard's
// refusal path needs a refusal.
bool TestPolicyRefuses();

// KELVO_TEST_SECTOR_BYTES=<n>: Wine answers no sector size for any volume.
std::optional<std::uint32_t> TestSectorBytes();

}  // namespace kelvo::win32
