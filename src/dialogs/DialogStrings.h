#pragma once
// Captions of the message box and the button captions of both dialogs: resource strings, so
// they follow the interface language.
#include <span>

#include "platform/StringSource.h"

namespace kelvo::res {

inline constexpr int kCaptionWarning = 65100;
inline constexpr int kCaptionError = 65101;
inline constexpr int kCaptionInformation = 65102;
inline constexpr int kCaptionConfirmation = 65103;

inline constexpr int kButtonYes = 65110;
inline constexpr int kButtonNo = 65111;
inline constexpr int kButtonOK = 65112;
inline constexpr int kButtonCancel = 65113;
inline constexpr int kButtonAbort = 65114;  // "&Abbrechen", also the task dialog's cbClose
inline constexpr int kButtonRetry = 65115;
inline constexpr int kButtonIgnore = 65116;
inline constexpr int kButtonAll = 65117;
inline constexpr int kButtonNoToAll = 65118;
inline constexpr int kButtonYesToAll = 65119;
inline constexpr int kButtonHelp = 65120;
inline constexpr int kButtonClose = 65121;

inline constexpr int kShowDetails = 65122;  // the task dialog's expand control
inline constexpr int kHideDetails = 65123;

std::span<const NativeString> DialogStrings();

}  // namespace kelvo::res
