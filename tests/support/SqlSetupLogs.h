#pragma once
// The SQL installer's folders below both Program Files folders, borrowed for a test that lays
// out the summaries the installer would have written.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "support/BorrowedFolder.h"

namespace kelvo::test {

class SqlSetupLogs {
 public:
  SqlSetupLogs();

  // <Program Files>\Microsoft SQL Server\<version>\Setup Bootstrap\Log\Summary.txt below the
  // 64-bit Program Files folder, or the 32-bit one.
  static Text SummaryPath(bool x64, TextView version);
  // Writes the file, its folders made, last written `ageSeconds` before now.
  void Plant(const Text& path, std::string_view bytes, int ageSeconds = 0) const;

 private:
  std::vector<std::unique_ptr<BorrowedFolder>> folders_;
};

}  // namespace kelvo::test
