// The version read from a module's own record matches what version.dll reads from its file, and
// bytes that are no version record give nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "support/Medium.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/ModuleVersion.h"

namespace kelvo::win32 {
namespace {

Text ProgramPath() {
  return test::BuiltProgramFolder() + u"\\KelvoInstall.exe";
}

UniqueModule ProgramResources() {
  return UniqueModule(::LoadLibraryExW(Wide(ProgramPath()), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}

using Bytes = std::vector<unsigned char>;

// The program's version record as it lies in the file.
Bytes ProgramRecord() {
  const UniqueModule module = ProgramResources();
  const HRSRC found = ::FindResourceW(module.get(), MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
  if (found == nullptr) return {};
  const auto* bytes =
      static_cast<const unsigned char*>(::LockResource(::LoadResource(module.get(), found)));
  return {bytes, bytes + ::SizeofResource(module.get(), found)};
}

TEST(ModuleVersion, ReadsTheProgramsRecordAsVersionDllDoes) {
  const Text path = ProgramPath();
  const DWORD size = ::GetFileVersionInfoSizeW(Wide(path), nullptr);
  ASSERT_GT(size, 0U);
  std::vector<BYTE> data(size);
  ASSERT_TRUE(::GetFileVersionInfoW(Wide(path), 0, size, data.data()));
  VS_FIXEDFILEINFO* expected = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&expected), &length));

  const auto record = ProgramRecord();
  const auto fixed = FixedFileInfo(record.data(), record.size());
  ASSERT_TRUE(fixed.has_value());
  EXPECT_EQ(std::memcmp(&*fixed, expected, sizeof *fixed), 0);

  const UniqueModule module = ProgramResources();
  EXPECT_EQ(ModuleFileVersion(module.get()), u"1.2.15.112");
}

TEST(ModuleVersion, IsEmptyForAModuleWithoutRecord) {
  // The test program carries no version record.
  EXPECT_EQ(ModuleFileVersion(::GetModuleHandleW(nullptr)), u"");
}

TEST(ModuleVersion, TakesNoBytesThatAreNoVersionRecord) {
  const Bytes record = ProgramRecord();
  ASSERT_GT(record.size(), 92U);
  // The header (lengths and type, 6 bytes) and the key (32 bytes), padded to 40; the fixed part
  // from there, its signature first, to byte 92.
  using Spoil = void (*)(Bytes&);
  const std::pair<const char*, Spoil> cases[] = {
      {"no bytes", [](Bytes& b) { b.clear(); }},
      {"cut inside the fixed part", [](Bytes& b) { b.resize(91); }},
      {"record shorter than its fixed part",
       [](Bytes& b) {
         b[0] = 91;
         b[1] = 0;
       }},
      {"value length other than the fixed part's", [](Bytes& b) { b[2] ^= 0x55; }},
      {"other key", [](Bytes& b) { b[6] = 'v'; }},
      {"other signature", [](Bytes& b) { b[40] ^= 0x55; }},
  };
  for (const auto& [name, spoil] : cases) {
    Bytes bytes = record;
    spoil(bytes);
    EXPECT_FALSE(FixedFileInfo(bytes.data(), bytes.size()).has_value()) << name;
  }
  EXPECT_TRUE(FixedFileInfo(record.data(), record.size()).has_value());
}

}  // namespace
}  // namespace kelvo::win32
