#pragma once
// The SQL installer's summaries on Windows: below the 64-bit and the 32-bit Program Files folder,
// which this 32-bit program finds through the environment.
#include "platform/SetupSummaries.h"

namespace kelvo::win32 {

class Win32SetupSummaries final : public SetupSummaries {
 public:
  std::uint64_t Now() const override;
  std::vector<SummaryOnDisk> List() const override;
  std::optional<SetupSummaryFile> Read(const Text& path) const override;
};

}  // namespace kelvo::win32
