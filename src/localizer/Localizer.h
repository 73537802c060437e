#pragma once
// The localisation run time: switches every registered form and the resource strings to a
// language whose data lies beside the program, and reports its own failures in a
// "Localizer Error" box; no failure ever reaches the caller.
#include <map>
#include <optional>
#include <vector>

#include "dialogs/DialogPresenter.h"
#include "localizer/LanguageData.h"
#include "localizer/LanguageFiles.h"
#include "localizer/LanguageRuntime.h"
#include "localizer/LocalizableForm.h"
#include "localizer/LocalizerPlatform.h"
#include "platform/StringSource.h"

namespace kelvo {

// Language files larger than this are refused unread.
inline constexpr std::size_t kMaxLanguageFileBytes = 4 * 1024 * 1024;

class Localizer final : public LanguageRuntime, public StringSource {
 public:
  // `nativeStrings`: the program's own resource strings (on Windows its string table).
  Localizer(const LocalizerPlatform& platform, DialogPresenter& dialogs,
            const StringSource& nativeStrings);

  // Finds and checks the native language file. Empty arguments take the defaults: the
  // program's folder. The registry key is not used: nothing is remembered per user.
  void InitReg(const Text& registryKey, const Text& languageFolder);
  bool Initialized() const override { return initialized_; }
  void SwitchToExt(const Text& extension) override;
  bool FailureReported() const override { return failureReported_; }

  // The form must outlive every later switch.
  void AddForm(LocalizableForm& form) { forms_.push_back(&form); }

  // The active language's text; the native one where it has none.
  Text Load(int id) const override;

 private:
  template <typename Action>
  void ReportingFailures(Action action);
  // Nothing when the file is missing; a malformed file is a failure.
  std::optional<LanguageData> ReadLanguage(const Text& path) const;
  void Apply(LanguageData data);
  Text Message(int id) const;

  const LocalizerPlatform& platform_;
  DialogPresenter& dialogs_;
  const StringSource& nativeStrings_;
  LanguageFiles files_;
  bool initialized_ = false;
  bool failureReported_ = false;
  std::map<int, Text> strings_;  // the active language's resource strings
  std::vector<LocalizableForm*> forms_;
};

}  // namespace kelvo
