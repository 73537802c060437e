#pragma once
// The SQL installer's summary of its run (Summary.txt), which it writes into its log folder below
// Program Files, and as much of it as is read.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Text.h"

namespace kelvo {

// A summary is read in two parts at most, its start and its end, so that a huge file costs no
// more than a small one.
inline constexpr std::uint64_t kSummaryHeadBytes = 1024 * 1024;
inline constexpr std::uint64_t kSummaryTailBytes = 64 * 1024;

struct SummaryParts {
  std::uint64_t headLength = 0;
  std::uint64_t tailOffset = 0;  // even, so that UTF-16 stays aligned
  std::uint64_t tailLength = 0;  // 0: the head holds the whole file
};

// What to read of a file of `size` bytes.
constexpr SummaryParts PartsToRead(std::uint64_t size) {
  if (size <= kSummaryHeadBytes) return {size, 0, 0};
  std::uint64_t offset = std::max(kSummaryHeadBytes, size - kSummaryTailBytes);
  offset += offset % 2;
  return {kSummaryHeadBytes, offset, size - offset};
}

struct SetupSummaryFile {
  Text path;
  std::string head;
  std::string tail;  // empty when the head holds the whole file
};

// A Summary.txt found in "Microsoft SQL Server\<folder>\Setup Bootstrap\Log".
struct SummaryOnDisk {
  Text folder;  // the name of the folder below "Microsoft SQL Server"
  Text path;
  std::uint64_t written = 0;  // as Now() counts
};

class SetupSummaries {
 public:
  virtual ~SetupSummaries() = default;
  // The present moment as the file system stamps files (100 ns units since 1601, UTC).
  virtual std::uint64_t Now() const = 0;
  // Every Summary.txt file below either Program Files folder, in any folder of the installer.
  virtual std::vector<SummaryOnDisk> List() const = 0;
  // The file read as PartsToRead says; none when it cannot be read.
  virtual std::optional<SetupSummaryFile> Read(const Text& path) const = 0;
};

}  // namespace kelvo
