#pragma once
// The facts Wine cannot produce, filled in from the environment for the tests that need
// them. Each fills only what the system left unanswered, so on Windows they change nothing the
// system answers. Only a test build reads them (seams/SeamsFromEnvironment.cpp); the shipped
// program links seams/NoSeams.cpp, which answers nothing.
#include <cstdint>
#include <optional>

#include "platform/MachineFacts.h"

namespace kelvo::win32 {

// KELVO_TEST_PASSWORD_POLICY=accept|refuse: Wine has no password policy service, yet a Windows
// machine always answers: the tests say what its policy would.
std::optional<PasswordPolicyVerdict> TestPolicyVerdict();

// KELVO_TEST_SECTOR_BYTES=<n>: Wine answers no sector size for any volume.
std::optional<std::uint32_t> TestSectorBytes();

// KELVO_TEST_CACHE_OWNER=<SID>: Wine names the Unix user as every file's owner and gives it the
// owner's rights; Windows names the administrators for a folder an elevated run made.
std::optional<Text> TestCacheOwner();

}  // namespace kelvo::win32
