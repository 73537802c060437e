#include "win32/platform/Win32MediumFiles.h"

#include <windows.h>
// windows.h first
#include <bcrypt.h>

#include <algorithm>
#include <vector>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/LastError.h"
#include "win32/platform/SystemFunction.h"
#include "win32/platform/WholeFile.h"
#include "win32/platform/Win32FileSystem.h"

namespace kelvo::win32 {

namespace {

void Collect(const Text& folder, const Text& prefix, bool deep, std::vector<Text>& names) {
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle search(::FindFirstFileExW(Wide(LongPathForm(folder + u"\\*")),
                                                   FindExInfoBasic, &found, FindExSearchNameMatch,
                                                   nullptr, 0));
  if (!search) return;
  do {
    const Text name = FromWide(found.cFileName);
    if (name == u"." || name == u"..") continue;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.push_back(prefix + name);
    } else if (deep && (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
      // A link could lead out of the medium or round in a circle: not followed.
      Collect(Concat({folder, u"\\", name}), Concat({prefix, name, u"\\"}), deep, names);
    }
  } while (::FindNextFileW(search.get(), &found));
}

// The system's SHA-256 through bcrypt.dll, which is no known DLL: looked up in the system
// folder at first use.
class Sha256Hash {
 public:
  Sha256Hash() {
    const auto open =
        Function<decltype(::BCryptOpenAlgorithmProvider)>("BCryptOpenAlgorithmProvider");
    const auto create = Function<decltype(::BCryptCreateHash)>("BCryptCreateHash");
    if (open == nullptr || create == nullptr ||
        !BCRYPT_SUCCESS(open(&algorithm_, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) ||
        !BCRYPT_SUCCESS(create(algorithm_, &hash_, nullptr, 0, nullptr, 0, 0))) {
      hash_ = nullptr;
    }
  }
  ~Sha256Hash() {
    if (hash_ != nullptr) Function<decltype(::BCryptDestroyHash)>("BCryptDestroyHash")(hash_);
    if (algorithm_ != nullptr) {
      Function<decltype(::BCryptCloseAlgorithmProvider)>("BCryptCloseAlgorithmProvider")(algorithm_,
                                                                                         0);
    }
  }
  Sha256Hash(const Sha256Hash&) = delete;
  Sha256Hash& operator=(const Sha256Hash&) = delete;

  bool Usable() const { return hash_ != nullptr; }
  bool Add(const unsigned char* data, ULONG size) {
    static const auto hashData = Function<decltype(::BCryptHashData)>("BCryptHashData");
    return BCRYPT_SUCCESS(hashData(hash_, const_cast<PUCHAR>(data), size, 0));
  }
  std::optional<Text> Finish() {
    static const auto finish = Function<decltype(::BCryptFinishHash)>("BCryptFinishHash");
    unsigned char digest[32] = {};
    if (!BCRYPT_SUCCESS(finish(hash_, digest, sizeof digest, 0))) return std::nullopt;
    constexpr char16_t kDigits[] = u"0123456789abcdef";
    Text hex;
    for (const unsigned char byte : digest) {
      hex.push_back(kDigits[byte >> 4]);
      hex.push_back(kDigits[byte & 0xF]);
    }
    return hex;
  }

 private:
  template <typename F>
  static F* Function(const char* name) {
    return SystemFunction<F>(L"bcrypt.dll", name);
  }
  BCRYPT_ALG_HANDLE algorithm_ = nullptr;
  BCRYPT_HASH_HANDLE hash_ = nullptr;
};

// The handle a hash was read through, kept: it shares reading only, so nobody may write,
// replace or delete the file while it is held.
class HeldHandle final : public HeldFile {
 public:
  explicit HeldHandle(UniqueKernelHandle handle) : handle_(std::move(handle)) {}

 private:
  UniqueKernelHandle handle_;
};

// Large reads keep the system's read-ahead busy; the progress call comes between them.
constexpr DWORD kChunk = 1024 * 1024;

}  // namespace

std::vector<Text> Win32MediumFiles::FilesIn(const Text& folder, bool deep) const {
  std::vector<Text> names;
  Collect(folder, {}, deep, names);
  std::sort(names.begin(), names.end(),
            [](const Text& a, const Text& b) { return AsciiUpper(a) < AsciiUpper(b); });
  return names;
}

std::optional<Text> Win32MediumFiles::Sha256(const Text& path,
                                             const std::function<void()>& progress,
                                             SystemError& error,
                                             std::unique_ptr<HeldFile>* hold) const {
  UniqueKernelHandle file(::CreateFileW(Wide(LongPathForm(path)), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                                        nullptr));
  if (!file) {
    error = LastError();
    return std::nullopt;
  }
  Sha256Hash hash;
  if (!hash.Usable()) {
    error = ErrorOf(ERROR_PROC_NOT_FOUND);
    return std::nullopt;
  }
  std::vector<unsigned char> buffer(kChunk);
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(file.get(), buffer.data(), kChunk, &read, nullptr)) {
      error = LastError();
      return std::nullopt;
    }
    if (read == 0) break;
    if (!hash.Add(buffer.data(), read)) {
      error = ErrorOf(ERROR_INVALID_DATA);
      return std::nullopt;
    }
    progress();
  }
  const auto digest = hash.Finish();
  if (digest && hold != nullptr) *hold = std::make_unique<HeldHandle>(std::move(file));
  return digest;
}

std::optional<Text> Win32MediumFiles::Sha256Of(std::string_view bytes) const {
  Sha256Hash hash;
  if (!hash.Usable()) return std::nullopt;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t done = 0; done < bytes.size(); done += kChunk) {
    const auto size = static_cast<ULONG>(std::min<std::size_t>(kChunk, bytes.size() - done));
    if (!hash.Add(data + done, size)) return std::nullopt;
  }
  return hash.Finish();
}

FileBytes Win32MediumFiles::Read(const Text& path, std::size_t maxBytes) const {
  return ReadFileBytes(path, maxBytes);
}

SystemError Win32MediumFiles::Write(const Text& path, std::string_view bytes) {
  return WriteFileBytes(path, bytes);
}

}  // namespace kelvo::win32
