#pragma once
// The medium's files in memory; a file's "digest" is its content, spelled out to 64 characters,
// so that a test can see at once which content a seal holds.
#include <map>
#include <memory>
#include <set>

#include "platform/MediumFiles.h"

namespace kelvo::test {

class FakeMediumFiles : public MediumFiles {
 public:
  std::map<Text, std::string> contents;  // full path → bytes
  std::vector<Text> written;             // paths given to Write
  int progressCalls = 0;
  mutable int hashedBytes = 0;  // calls of Sha256Of
  // The paths held now.
  mutable std::multiset<Text> held;

  class Held final : public HeldFile {
   public:
    Held(std::multiset<Text>& held, Text path) : held_(held), path_(std::move(path)) {
      held_.insert(path_);
    }
    ~Held() override { held_.erase(held_.find(path_)); }

   private:
    std::multiset<Text>& held_;
    Text path_;
  };

  // The fake digest of this content.
  static Text DigestOf(const std::string& content) {
    Text digest;
    for (const char c : content) {
      if (digest.size() < 64) digest.push_back(static_cast<char16_t>(u'a' + (c & 0x7) % 6));
    }
    return digest + Text(64 - digest.size(), u'0');
  }

  std::vector<Text> FilesIn(const Text& folder, bool deep) const override {
    std::vector<Text> names;
    const Text prefix = folder + u"\\";
    for (const auto& [path, content] : contents) {
      if (!path.starts_with(prefix)) continue;
      const Text name = path.substr(prefix.size());
      if (deep || name.find(u'\\') == Text::npos) names.push_back(name);
    }
    return names;
  }
  std::optional<Text> Sha256(const Text& path, const std::function<void()>& progress,
                             SystemError& error,
                             std::unique_ptr<HeldFile>* hold = nullptr) const override {
    const auto found = contents.find(path);
    if (found == contents.end()) {
      error = {2, u"The system cannot find the file specified."};
      return std::nullopt;
    }
    progress();
    if (hold != nullptr) *hold = std::make_unique<Held>(held, path);
    return DigestOf(found->second);
  }
  std::optional<Text> Sha256Of(std::string_view bytes) const override {
    ++hashedBytes;
    return DigestOf(std::string(bytes));
  }
  FileBytes Read(const Text& path, std::size_t) const override {
    const auto found = contents.find(path);
    if (found == contents.end()) return {};
    return {FileReadStatus::Ok, found->second, {}};
  }
  SystemError Write(const Text& path, std::string_view bytes) override {
    written.push_back(path);
    contents[path] = std::string(bytes);
    return {};
  }
};

// The program's own reads of the medium (settings, language files), from the same files.
class FakeMediumReader final : public LocalizerPlatform {
 public:
  explicit FakeMediumReader(const FakeMediumFiles& files) : files_(files) {}
  Text ProgramPath() const override { return {}; }
  FileBytes ReadWholeFile(const Text& path, std::size_t maxBytes) const override {
    return files_.Read(path, maxBytes);
  }
  std::optional<Text> LocaleNameByAbbreviation(const Text&) const override { return {}; }
  std::optional<Text> LanguageNameByIsoCode(const Text&) const override { return {}; }

 private:
  const FakeMediumFiles& files_;
};

}  // namespace kelvo::test
