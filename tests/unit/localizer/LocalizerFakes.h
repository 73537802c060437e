/*
 * Provides test doubles for the localizer. FakeLocalizerPlatform serves file contents and language
 * names from maps and records every path it is asked to read. RecordingPresenter keeps every
 * message box it is given and fails the running test if a task dialog is requested.
 */
#pragma once
// A platform of files in memory and a dialog presenter that records what it shows.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "dialogs/DialogPresenter.h"
#include "localizer/LocalizerPlatform.h"
#include "support/NativeStrings.h"

namespace kelvo {

class FakeLocalizerPlatform : public LocalizerPlatform {
 public:
  Text programPath = u"C:\\Medium\\KelvoInstall.exe";
  // Maps a full path to the raw bytes of that file.
  std::map<Text, std::string> files;
  std::map<Text, Text> localeNames;    // by upper-case abbreviation
  std::map<Text, Text> languageNames;  // by upper-case ISO 639-1 code
  // Mutable because ReadWholeFile is const. Each call appends its path, found or not, so tests can
  // check exactly which paths the code under test tried.
  mutable std::vector<Text> reads;

  Text ProgramPath() const override { return programPath; }
  // An unknown path returns a value-initialised FileBytes. Content larger than maxBytes returns
  // TooLarge with no bytes, which is how the "Huge" row is produced.
  FileBytes ReadWholeFile(const Text& path, std::size_t maxBytes) const override {
    reads.push_back(path);
    const auto found = files.find(path);
    if (found == files.end()) return {};
    if (found->second.size() > maxBytes) return {FileReadStatus::TooLarge, {}, {}};
    return {FileReadStatus::Ok, found->second, {}};
  }
  std::optional<Text> LocaleNameByAbbreviation(const Text& abbreviation) const override {
    return Lookup(localeNames, abbreviation);
  }
  std::optional<Text> LanguageNameByIsoCode(const Text& code) const override {
    return Lookup(languageNames, code);
  }

 private:
  // The key is upper-cased before lookup, so entries must be stored under upper-case keys or they
  // are never found.
  static std::optional<Text> Lookup(const std::map<Text, Text>& names, const Text& key) {
    const auto found = names.find(AsciiUpper(key));
    if (found == names.end()) return std::nullopt;
    return found->second;
  }
};

class RecordingPresenter : public DialogPresenter {
 public:
  std::vector<MessageBoxSpec> boxes;
  int ShowMessageBox(const MessageBoxSpec& shown) override {
    boxes.push_back(shown);
    // Returns 1, the id that the error boxes' only button carries, as if the user pressed OK.
    return 1;
  }
  int ShowTaskDialog(const TaskDialogSpec&) override {
    // Reports a failure but returns normally, so the code under test continues and the remaining
    // expectations still run.
    ADD_FAILURE() << "the run time shows no task dialogs";
    return 0;
  }
};

}  // namespace kelvo
