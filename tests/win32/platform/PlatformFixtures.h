#pragma once
// Small scoped helpers for the platform tests: a private temporary folder, an environment
// variable and a current directory that are put back afterwards.
#include <windows.h>

#include <optional>
#include <string>

#include "platform/Text.h"

namespace kelvo::test {

// A fresh folder below the temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const Text& path() const { return path_; }
  Text operator/(const Text& name) const { return path_ + u"\\" + name; }

 private:
  Text path_;
};

class ScopedEnvironment {
 public:
  // Sets the variable, or removes it when value is empty.
  ScopedEnvironment(const Text& name, const Text& value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  Text name_;
  std::optional<Text> old_;
};

class ScopedCurrentDirectory {
 public:
  explicit ScopedCurrentDirectory(const Text& directory);
  ~ScopedCurrentDirectory();
  ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
  ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

 private:
  Text old_;
};

// Writes the text as a UTF-16 file with byte-order mark, the form the profile functions read
// with any characters.
void WriteUtf16File(const Text& path, const Text& content);

}  // namespace kelvo::test
