#include "wizard/checks/Finding.h"

#include <algorithm>

namespace kelvo {

bool IsCheckName(TextView name) {
  return std::find(std::begin(kCheckNames), std::end(kCheckNames), name) != std::end(kCheckNames);
}

void SortBlockingFirst(std::vector<Finding>& findings) {
  // A plain copy in two passes: std::stable_partition brings in its buffered merge.
  std::vector<Finding> sorted;
  sorted.reserve(findings.size());
  for (const CheckWeight weight : {CheckWeight::Blocking, CheckWeight::Warning}) {
    for (Finding& finding : findings) {
      if (finding.weight == weight) sorted.push_back(std::move(finding));
    }
  }
  findings = std::move(sorted);
}

bool AnyBlocking(const std::vector<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(), [](const Finding& finding) {
    return finding.weight == CheckWeight::Blocking;
  });
}

bool HasFinding(const std::vector<Finding>& findings, TextView name) {
  return std::any_of(findings.begin(), findings.end(),
                     [name](const Finding& finding) { return finding.name == name; });
}

}  // namespace kelvo
