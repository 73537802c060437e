#pragma once
// The run log's file in memory and a clock that stands still.
#include <set>
#include <string>

#include "platform/RunLogFile.h"

namespace kelvo::test {

class MemoryLogFile : public LogFile {
 public:
  bool creatable = true;
  std::set<Text> refused;   // paths that cannot be written
  std::set<Text> existing;  // files there already: kept when asked to
  Text path;
  std::string bytes;

  SystemError Create(const Text& p, Existing mode) override {
    if (!creatable || refused.contains(p)) return {5, u"Access is denied."};
    if (mode == Existing::Keep && existing.contains(p)) return {80, u"The file exists."};
    existing.insert(p);
    path = p;
    bytes.clear();
    return {};
  }
  void Append(std::string_view more) override { bytes += more; }
};

class FixedClock : public Clock {
 public:
  LocalTime now{2026, 3, 7, 9, 5, 2};
  LocalTime Now() const override { return now; }
};

}  // namespace kelvo::test
