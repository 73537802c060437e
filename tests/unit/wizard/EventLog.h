#pragma once
// One ordered record of what the wizard did through all of its fakes, so a test can assert the
// order of sounds, pumping, starts and dialogs.
#include <string>
#include <vector>

#include "platform/Text.h"

namespace kelvo::test {

struct EventLog {
  std::vector<std::string> events;
  void Add(std::string event) { events.push_back(std::move(event)); }
  void Add(std::string what, const Text& text) { events.push_back(what + TextToUtf8(text)); }
};

}  // namespace kelvo::test
