#pragma once
// Which of the registry's records mean that the system still waits for a restart. They lie
// below HKLM and are read in the 64-bit view, where the system keeps them.
#include <optional>
#include <span>
#include <vector>

#include "platform/Text.h"

namespace kelvo {

enum class RestartRecordKind {
  Key,            // the key's existence is the record
  Value,          // the value's existence
  NonEmptyValue,  // a value with at least one character: a list of only terminators is none
  ActiveName,     // the computer's name now: no record of its own, compared with the next
  NextName,       // the name taken at the next start: a record when it differs from the active
};

struct RestartRecordPlace {
  RestartRecordKind kind;
  TextView key;
  TextView value;  // empty for a key
};

// Every place read, each once.
std::span<const RestartRecordPlace> RestartRecordPlaces();

// What the registry held at each place, in the order of RestartRecordPlaces(): none where the
// key or the value is missing, the value's data as UTF-16 units (terminators included), an
// empty text for a key that exists. Each record found, by its registry name ("HKLM\...\Key" or
// "HKLM\...\Key\Value").
std::vector<Text> PendingRestartReasons(std::span<const std::optional<Text>> read);

}  // namespace kelvo
