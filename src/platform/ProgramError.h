#pragma once
// What the program throws when it cannot go on: a message for the failure report. It stands in for
// std::runtime_error and std::logic_error, whose reference-counted message string brings about
// 85 KB of the standard library into the static exe; every handler catches std::exception.
#include <exception>
#include <string>
#include <utility>

namespace kelvo {

class ProgramError final : public std::exception {
 public:
  explicit ProgramError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace kelvo
