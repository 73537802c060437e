#include "win32/platform/PasswordPolicy.h"

#include <windows.h>
// windows.h first
#include <lmaccess.h>
#include <lmerr.h>

#include "win32/WideText.h"
#include "win32/platform/LastError.h"
#include "win32/platform/SystemFunction.h"

namespace kelvo::win32 {

namespace {

struct StatusName {
  NET_API_STATUS status;
  const char16_t* name;
};

constexpr StatusName kStatusNames[] = {
    {NERR_BadPassword, u"NERR_BadPassword"},
    {NERR_PasswordExpired, u"NERR_PasswordExpired"},
    {NERR_PasswordHistConflict, u"NERR_PasswordHistConflict"},
    {NERR_PasswordTooShort, u"NERR_PasswordTooShort"},
    {NERR_PasswordTooRecent, u"NERR_PasswordTooRecent"},
    {NERR_PasswordMustChange, u"NERR_PasswordMustChange"},
    {NERR_AccountLockedOut, u"NERR_AccountLockedOut"},
    {NERR_PasswordTooLong, u"NERR_PasswordTooLong"},
    {NERR_PasswordNotComplexEnough, u"NERR_PasswordNotComplexEnough"},
    {NERR_PasswordFilterError, u"NERR_PasswordFilterError"},
};

// A writable copy for the API's LPWSTR fields, wiped before its memory is given back.
class WipedCopy {
 public:
  explicit WipedCopy(const Text& text) : text_(text) {}
  ~WipedCopy() { ::SecureZeroMemory(text_.data(), text_.size() * sizeof(char16_t)); }
  WipedCopy(const WipedCopy&) = delete;
  WipedCopy& operator=(const WipedCopy&) = delete;
  wchar_t* get() { return WideBuffer(text_); }

 private:
  Text text_;
};

constexpr wchar_t kLibrary[] = L"netapi32.dll";

// "NERR_PasswordTooShort (2245)" for the statuses a password change can have, else "status <n>".
Text PasswordStatusName(NET_API_STATUS status) {
  for (const StatusName& known : kStatusNames) {
    if (known.status == status) return Concat({known.name, u" (", DecimalText(status), u")"});
  }
  return u"status " + DecimalText(status);
}

}  // namespace

PasswordPolicyVerdict AskPasswordPolicy(const Text& account, const Text& password) {
  if (SystemLibrary(kLibrary) == nullptr) {
    return {PasswordPolicyAnswer::NoAnswer,
            u"netapi32.dll cannot be loaded: " + LastError().Describe()};
  }
  const auto validate =
      SystemFunction<decltype(::NetValidatePasswordPolicy)>(kLibrary, "NetValidatePasswordPolicy");
  const auto release = SystemFunction<decltype(::NetValidatePasswordPolicyFree)>(
      kLibrary, "NetValidatePasswordPolicyFree");
  if (validate == nullptr) {
    return {PasswordPolicyAnswer::NoAnswer, u"netapi32.dll has no NetValidatePasswordPolicy"};
  }
  if (release == nullptr) {
    return {PasswordPolicyAnswer::NoAnswer, u"netapi32.dll has no NetValidatePasswordPolicyFree"};
  }
  WipedCopy clear(password);
  WipedCopy name(account);
  NET_VALIDATE_PASSWORD_CHANGE_INPUT_ARG input{};
  input.ClearPassword = clear.get();
  input.UserAccountName = name.get();
  input.PasswordMatch = TRUE;
  void* output = nullptr;
  const NET_API_STATUS called =
      validate(nullptr, nullptr, NetValidatePasswordChange, &input, &output);
  if (called != NERR_Success) {
    if (output != nullptr) release(&output);
    return {PasswordPolicyAnswer::NoAnswer,
            u"NetValidatePasswordPolicy failed: " + ErrorOf(called).Describe()};
  }
  if (output == nullptr) {
    return {PasswordPolicyAnswer::NoAnswer, u"NetValidatePasswordPolicy gave no result"};
  }
  const NET_API_STATUS status = static_cast<NET_VALIDATE_OUTPUT_ARG*>(output)->ValidationStatus;
  release(&output);
  if (status == NERR_Success) return {PasswordPolicyAnswer::Accepted, {}};
  return {PasswordPolicyAnswer::Refused, PasswordStatusName(status)};
}

}  // namespace kelvo::win32
