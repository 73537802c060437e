#pragma once
// What a check before the database server's installation found.
#include <vector>

#include "platform/Text.h"

namespace kelvo {

// The checks by the names the log, /skip and support use.
namespace check {
inline constexpr TextView kPendingRestart = u"pending-restart";
inline constexpr TextView kFreeSpace = u"free-space";
inline constexpr TextView kDataFolder = u"data-folder";
inline constexpr TextView kInstanceLeftover = u"instance-leftover";
inline constexpr TextView kSaPassword = u"sa-password";
inline constexpr TextView kSectorSize = u"sector-size";
}  // namespace check

inline constexpr TextView kCheckNames[] = {check::kPendingRestart, check::kFreeSpace,
                                           check::kDataFolder,     check::kInstanceLeftover,
                                           check::kSaPassword,     check::kSectorSize};

bool IsCheckName(TextView name);

enum class CheckWeight {
  Blocking,  // the SQL installer is known to fail
  Warning,   // it may fail; the operator decides
};

struct Finding {
  TextView name;
  CheckWeight weight = CheckWeight::Blocking;
  // The sentence for the operator, as a resource string and its arguments.
  int sentenceId = 0;
  std::vector<Text> sentenceArgs{};
  // Phrases, as resource strings, that the sentence lists as its last argument.
  std::vector<int> phraseIds{};
  // For support, in English: what was found, by the system's own names.
  Text detail{};
};

// Blocking findings first, each group in the order found.
void SortBlockingFirst(std::vector<Finding>& findings);
bool AnyBlocking(const std::vector<Finding>& findings);
bool HasFinding(const std::vector<Finding>& findings, TextView name);

}  // namespace kelvo
