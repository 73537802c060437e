// The built program file: a 32-bit GUI program that imports only system libraries and carries
// its version record, manifest, icon and string table.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/Medium.h"
#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

using win32::Wide;

Text ProgramPath() {
  return BuiltProgramFolder() + u"\\KelvoInstall.exe";
}

std::vector<char> ReadAll(const Text& path) {
  std::ifstream file(win32::Wide(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

template <typename T>
const T* At(const std::vector<char>& image, std::size_t offset) {
  if (offset + sizeof(T) > image.size()) throw std::out_of_range("outside the file");
  return reinterpret_cast<const T*>(image.data() + offset);
}

struct Pe {
  const IMAGE_NT_HEADERS32* headers;
  std::vector<const IMAGE_SECTION_HEADER*> sections;
};

Pe Parse(const std::vector<char>& image) {
  const auto* dos = At<IMAGE_DOS_HEADER>(image, 0);
  Pe pe{At<IMAGE_NT_HEADERS32>(image, static_cast<std::size_t>(dos->e_lfanew)), {}};
  const std::size_t first = static_cast<std::size_t>(dos->e_lfanew) + sizeof(DWORD) +
                            sizeof(IMAGE_FILE_HEADER) + pe.headers->FileHeader.SizeOfOptionalHeader;
  for (WORD i = 0; i < pe.headers->FileHeader.NumberOfSections; ++i) {
    pe.sections.push_back(
        At<IMAGE_SECTION_HEADER>(image, first + i * sizeof(IMAGE_SECTION_HEADER)));
  }
  return pe;
}

std::size_t FileOffset(const Pe& pe, DWORD rva) {
  for (const auto* section : pe.sections) {
    if (rva >= section->VirtualAddress &&
        rva < section->VirtualAddress + section->Misc.VirtualSize) {
      return rva - section->VirtualAddress + section->PointerToRawData;
    }
  }
  throw std::out_of_range("address in no section");
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

TEST(ProgramFile, IsA32BitGuiProgramImportingOnlyTheSystemLibrariesItNeedsAtStart) {
  const auto image = ReadAll(ProgramPath());
  const Pe pe = Parse(image);
  EXPECT_EQ(pe.headers->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
  EXPECT_EQ(pe.headers->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  EXPECT_EQ(pe.headers->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
  // Address-space randomisation and no execution of data.
  EXPECT_TRUE(pe.headers->OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
  EXPECT_TRUE(pe.headers->OptionalHeader.DllCharacteristics &
              IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);

  // The shell, OLE and accessibility libraries are not among them: they are looked up when first
  // needed, so that they do not weigh on the start.
  const std::set<std::string> system = {"kernel32.dll",      "user32.dll",   "gdi32.dll",
                                        "comctl32.dll",      "advapi32.dll", "msvcrt.dll",
                                        "msimg32.dll",       "uxtheme.dll",  "version.dll",
                                        "windowscodecs.dll", "comdlg32.dll"};
  const auto& directory = pe.headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  ASSERT_NE(directory.VirtualAddress, 0U);
  std::size_t offset = FileOffset(pe, directory.VirtualAddress);
  int imports = 0;
  for (;; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(image, offset);
    if (entry->Name == 0) break;
    const std::string name = Lower(image.data() + FileOffset(pe, entry->Name));
    EXPECT_TRUE(system.count(name) == 1) << name << " is not a system library";
    ++imports;
  }
  EXPECT_GT(imports, 0);
}

Text VersionValue(const std::vector<BYTE>& data, const wchar_t* name) {
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040704E4\\") + name;
  void* value = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(data.data(), path.c_str(), &value, &length)) return u"<missing>";
  return win32::FromWide(static_cast<const wchar_t*>(value));
}

TEST(ProgramFile, CarriesItsVersionRecord) {
  const Text path = ProgramPath();
  const DWORD size = ::GetFileVersionInfoSizeW(Wide(path), nullptr);
  ASSERT_GT(size, 0U);
  std::vector<BYTE> data(size);
  ASSERT_TRUE(::GetFileVersionInfoW(Wide(path), 0, size, data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(2, 1));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(112, 15));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwProductVersionLS, 0U);
  EXPECT_EQ(VersionValue(data, L"FileVersion"), u"1.2.15.112");
  EXPECT_EQ(VersionValue(data, L"ProductVersion"), u"1.0.0.0");
  for (const wchar_t* name :
       {L"CompanyName", L"FileDescription", L"InternalName", L"OriginalFilename", L"ProductName"}) {
    EXPECT_EQ(VersionValue(data, name), u"") << "name fields stay empty";
  }
}

TEST(ProgramFile, CarriesItsManifestAndIcon) {
  win32::UniqueModule module(::LoadLibraryExW(
      Wide(ProgramPath()), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  ASSERT_TRUE(module);
  HRSRC found = ::FindResourceW(module.get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module.get(), found)));
  const std::string manifest(bytes, ::SizeofResource(module.get(), found));
  for (const char* required :
       {"level=\"asInvoker\"", "Microsoft.Windows.Common-Controls", "version=\"6.0.0.0\"",
        "PerMonitorV2", "<longPathAware", ">true</longPathAware>"}) {
    EXPECT_NE(manifest.find(required), std::string::npos) << required;
  }
  EXPECT_EQ(manifest.find("requireAdministrator"), std::string::npos);

  // The main icon in six sizes.
  HRSRC group = ::FindResourceW(module.get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));
  ASSERT_NE(group, nullptr);
  const auto* directory =
      static_cast<const WORD*>(::LockResource(::LoadResource(module.get(), group)));
  EXPECT_EQ(directory[2], 6) << "images in the icon";
}

}  // namespace
}  // namespace kelvo::test
