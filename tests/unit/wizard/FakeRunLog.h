#pragma once
// The run log's file in memory and a clock that stands still.
#include <string>

#include "platform/RunLogFile.h"

namespace kelvo::test {

class MemoryLogFile : public LogFile {
 public:
  bool creatable = true;
  Text path;
  std::string bytes;

  bool Create(const Text& p) override {
    if (!creatable) return false;
    path = p;
    bytes.clear();
    return true;
  }
  void Append(std::string_view more) override { bytes += more; }
};

class FixedClock : public Clock {
 public:
  LocalTime now{2026, 3, 7, 9, 5, 2};
  LocalTime Now() const override { return now; }
};

}  // namespace kelvo::test
