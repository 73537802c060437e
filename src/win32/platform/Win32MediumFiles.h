#pragma once
// The medium's files on Windows: listed through the long-path form, hashed with the system's
// own SHA-256 (BCrypt, loaded from the system folder when first needed).
#include "platform/MediumFiles.h"

namespace kelvo::win32 {

class Win32MediumFiles final : public MediumFiles {
 public:
  std::vector<Text> FilesIn(const Text& folder, bool deep) const override;
  std::optional<Text> Sha256(const Text& path, const std::function<void()>& progress,
                             SystemError& error,
                             std::unique_ptr<HeldFile>* hold = nullptr) const override;
  std::optional<Text> Sha256Of(std::string_view bytes) const override;
  FileBytes Read(const Text& path, std::size_t maxBytes) const override;
  SystemError Write(const Text& path, std::string_view bytes) override;
};

}  // namespace kelvo::win32
