#pragma once
// The machine's password policy, asked through netapi32.dll, which is no known DLL: looked up in
// the system folder at first use.
#include "platform/MachineFacts.h"

namespace kelvo::win32 {

// The policy's answer for a change of the account's password to this one. The detail names the
// policy's status or why there is no answer; never the password.
PasswordPolicyVerdict AskPasswordPolicy(const Text& account, const Text& password);

}  // namespace kelvo::win32
