#include "wizard/checks/Finding.h"

#include <algorithm>

namespace kelvo {

bool IsCheckName(TextView name) {
  return std::find(std::begin(kCheckNames), std::end(kCheckNames), name) != std::end(kCheckNames);
}

void SortBlockingFirst(std::vector<Finding>& findings) {
  std::stable_partition(findings.begin(), findings.end(), [](const Finding& finding) {
    return finding.weight == CheckWeight::Blocking;
  });
}

bool AnyBlocking(const std::vector<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(), [](const Finding& finding) {
    return finding.weight == CheckWeight::Blocking;
  });
}

bool Holds(const std::vector<Finding>& findings, TextView name) {
  return std::any_of(findings.begin(), findings.end(),
                     [name](const Finding& finding) { return finding.name == name; });
}

}  // namespace kelvo
