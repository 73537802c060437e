#pragma once
// The rules that tell, from the machine's facts, what will make the SQL installer fail.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/MachineFacts.h"
#include "wizard/checks/Finding.h"

namespace kelvo {

// SQL Server 2022 (Express too) asks for 6 GB of free space on the system drive for its setup's
// temporary files, wherever it is installed.
inline constexpr std::uint64_t kDefaultMinimumFreeSpaceMB = 6 * 1024;
// The instance's own folder (/INSTANCEDIR) takes the database engine and its data files: 1,480
// MB in SQL Server 2022's table of disk space by feature.
inline constexpr std::uint64_t kDefaultMinimumDataSpaceMB = 1480;
// Larger physical sectors keep SQL Server from starting.
inline constexpr std::uint32_t kLargestSectorBytes = 4096;

struct CheckFacts {
  // The reasons the system records, and the steps of this run that asked for a restart.
  std::vector<Text> pendingRestart;
  Text databaseFolder;  // absolute
  VolumeFacts systemVolume;
  VolumeFacts databaseVolume;
  FolderFacts folder;
  bool instanceRegistered = false;
  bool instanceServiceExists = false;
  PasswordPolicyVerdict passwordPolicy;
  std::optional<Text> passwordComplexityFailure;
  Text passwordOrigin;  // "from KelvoInstall.ini" or "built-in", for the detail
  std::uint64_t minimumFreeSpaceMB = kDefaultMinimumFreeSpaceMB;
  std::uint64_t minimumDataSpaceMB = kDefaultMinimumDataSpaceMB;
};

// What the facts show, in the order of the checks; the weights as the SQL installer fails.
std::vector<Finding> EvaluateChecks(const CheckFacts& facts);

// Without an answer from the password policy nothing is known to stop the database server's
// setup: what the usual complexity rule says of the password is only logged. Empty when there is
// nothing to note.
Text UnansweredPasswordNote(const CheckFacts& facts);

// A setting's number of MB; none when it is not one.
std::optional<std::uint64_t> ParseMegabytes(TextView text);

// The service a SQLEXPRESS instance runs as.
Text InstanceServiceName(TextView instance);

}  // namespace kelvo
