#pragma once
// What the run log needs of the system: the local time and a file to append to.
#include <string_view>

#include "platform/SystemError.h"
#include "platform/Text.h"

namespace kelvo {

struct LocalTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  // Minutes to add to the local time for UTC, as Windows counts its bias (UTC+1 is -60).
  int biasMinutes = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
};

class LogFile {
 public:
  virtual ~LogFile() = default;
  enum class Existing { Replace, Keep };
  // Creates the file, replacing one of that name or failing on it; the system's error when it
  // cannot be written.
  virtual SystemError Create(const Text& path, Existing existing) = 0;
  // Appends the bytes; a failing write is dropped.
  virtual void Append(std::string_view bytes) = 0;
};

}  // namespace kelvo
