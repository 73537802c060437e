// How the standard library reports misuse, such as a position past the end of a string or a size
// beyond the maximum. Its own versions throw std::logic_error and std::runtime_error, whose
// reference-counted message string brings both string implementations into the exe: about 85 KB.
// These throw the program's own error with the same message instead; every handler catches
// std::exception, none a standard type derived from it. Failed allocations and casts keep their
// standard types.
#include <cstdarg>
#include <cstddef>
#include <new>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/ProgramError.h"

#if defined(__GLIBCXX__)
namespace {

[[noreturn]] void Fail(const char* message) {
  throw kelvo::ProgramError(message != nullptr ? message : "");
}

// The library's messages hold %s, %zu and %% only.
std::string Formatted(const char* format, va_list arguments) {
  std::string out;
  for (const char* at = format; *at != '\0'; ++at) {
    if (at[0] == '%' && at[1] == 's') {
      const char* text = va_arg(arguments, const char*);
      out += text != nullptr ? text : "";
      ++at;
    } else if (at[0] == '%' && at[1] == 'z' && at[2] == 'u') {
      out += std::to_string(va_arg(arguments, std::size_t));
      at += 2;
    } else if (at[0] == '%' && at[1] == '%') {
      out += '%';
      ++at;
    } else {
      out += *at;
    }
  }
  return out;
}

}  // namespace

namespace std {

void __throw_bad_exception() {
  throw bad_exception();
}
void __throw_bad_alloc() {
  throw bad_alloc();
}
void __throw_bad_array_new_length() {
  throw bad_array_new_length();
}
void __throw_bad_cast() {
  throw bad_cast();
}
void __throw_bad_typeid() {
  throw bad_typeid();
}
void __throw_logic_error(const char* message) {
  Fail(message);
}
void __throw_domain_error(const char* message) {
  Fail(message);
}
void __throw_invalid_argument(const char* message) {
  Fail(message);
}
void __throw_length_error(const char* message) {
  Fail(message);
}
void __throw_out_of_range(const char* message) {
  Fail(message);
}
void __throw_runtime_error(const char* message) {
  Fail(message);
}
void __throw_range_error(const char* message) {
  Fail(message);
}
void __throw_overflow_error(const char* message) {
  Fail(message);
}
void __throw_underflow_error(const char* message) {
  Fail(message);
}
void __throw_out_of_range_fmt(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string message = Formatted(format != nullptr ? format : "", arguments);
  va_end(arguments);
  throw kelvo::ProgramError(std::move(message));
}

}  // namespace std
#endif
