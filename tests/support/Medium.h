#pragma once
// A temporary installation medium: the built program with its language data in a fresh folder,
// plus whatever a test puts beside it. Removed with everything in it at the end.
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace kelvo::test {

// Which build of the program a medium carries: the shipped one, or the test build that takes
// the facts Wine cannot produce (a password policy's answer, a sector size) from the
// environment (KELVO_TEST_PASSWORD_POLICY, KELVO_TEST_SECTOR_BYTES).
enum class ProgramBuild { Shipped, WithTestSeams };

// The folder the build puts the program and its language data in (bin beside the tests, or
// bin-test for the test build).
Text BuiltProgramFolder(ProgramBuild build = ProgramBuild::Shipped);

class Medium {
 public:
  // With `withLanguageData` false only the program is copied.
  explicit Medium(bool withLanguageData = true);
  explicit Medium(ProgramBuild build);
  // A medium whose folder path is `pathLength` characters long, in folders of at most
  // `folderNameLength` characters below the temp folder (8 or less: names that are their own
  // short names).
  Medium(std::size_t pathLength, std::size_t folderNameLength);
  ~Medium();
  Medium(const Medium&) = delete;
  Medium& operator=(const Medium&) = delete;

  const Text& Path() const { return path_; }
  Text operator/(TextView relative) const { return path_ + u"\\" + Text(relative); }

  void AddFolder(TextView relative) const;
  // Copies the stub program there under the given relative name (folders are created).
  void AddStub(TextView relative) const;
  void WriteFile(TextView relative, std::string_view content) const;
  void Remove(TextView relative) const;

 private:
  Medium(bool withLanguageData, std::size_t pathLength, std::size_t folderNameLength,
         ProgramBuild build);

  Text top_;  // the folder below the temp folder that holds it all
  Text path_;
};

// Creates the folder and its missing parents.
void CreateFolders(const Text& path);
// Removes a folder with everything in it.
void RemoveTree(const Text& path);
bool Exists(const Text& path);
// The whole file as bytes; empty when it cannot be read.
std::string ReadBytes(const Text& path);
bool IsFolder(const Text& path);

}  // namespace kelvo::test
