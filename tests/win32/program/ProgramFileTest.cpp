// The built program file: a 32-bit GUI program that imports only system libraries and carries
// its version record, manifest, icon, button glyphs and string table.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ResourceIds.h"
#include "support/Medium.h"
#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/ui/AlphaBitmap.h"

namespace kelvo::test {
namespace {

using win32::Wide;

Text ProgramPath() {
  return BuiltProgramFolder() + u"\\KelvoInstall.exe";
}

// The program file opened for its resources only.
win32::UniqueModule ProgramResources() {
  return win32::UniqueModule(::LoadLibraryExW(
      Wide(ProgramPath()), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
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

// A library the program imports is loaded before its first line runs, from the program's own
// folder first unless it is a known DLL: a copy planted beside the program in a download folder
// would run. Everything else is looked up at run time by its full path in the system folder.
// The known DLLs as Windows 10 and 11 list them under the registry key
// HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs, plus comctl32, which the
// manifest takes from the side-by-side store.
const std::set<std::string> kLoadedFromTheSystemOnly = {
    "advapi32.dll", "clbcatq.dll",  "combase.dll",  "comdlg32.dll", "coml2.dll",    "difxapi.dll",
    "gdi32.dll",    "gdiplus.dll",  "imagehlp.dll", "imm32.dll",    "kernel32.dll", "msctf.dll",
    "msvcrt.dll",   "normaliz.dll", "nsi.dll",      "ole32.dll",    "oleaut32.dll", "psapi.dll",
    "rpcrt4.dll",   "sechost.dll",  "setupapi.dll", "shcore.dll",   "shell32.dll",  "shlwapi.dll",
    "user32.dll",   "wldap32.dll",  "ws2_32.dll",   "comctl32.dll"};

// The lower-case names of the libraries the program imports.
std::vector<std::string> ImportedLibraries(const std::vector<char>& image, const Pe& pe) {
  std::vector<std::string> names;
  const auto& directory = pe.headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.VirtualAddress == 0) return names;
  for (std::size_t offset = FileOffset(pe, directory.VirtualAddress);;
       offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(image, offset);
    if (entry->Name == 0) break;
    names.push_back(Lower(image.data() + FileOffset(pe, entry->Name)));
  }
  return names;
}

TEST(ProgramFile, IsA32BitGuiProgramImportingOnlyLibrariesThatComeFromTheSystem) {
  const auto image = ReadAll(ProgramPath());
  const Pe pe = Parse(image);
  EXPECT_EQ(pe.headers->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
  EXPECT_EQ(pe.headers->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  EXPECT_EQ(pe.headers->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
  // Address-space randomisation and no execution of data.
  EXPECT_TRUE(pe.headers->OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);
  EXPECT_TRUE(pe.headers->OptionalHeader.DllCharacteristics &
              IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);

  const auto imports = ImportedLibraries(image, pe);
  EXPECT_FALSE(imports.empty());
  for (const std::string& name : imports) {
    EXPECT_EQ(kLoadedFromTheSystemOnly.count(name), 1U) << name << " may be planted";
  }
  // The shell and OLE libraries are looked up when first needed, so that they do not weigh on
  // the start.
  for (const char* late : {"shell32.dll", "shlwapi.dll", "ole32.dll", "oleaut32.dll"}) {
    EXPECT_EQ(std::count(imports.begin(), imports.end(), late), 0) << late << " loaded at start";
  }
  // A delay-loaded library would be searched for by its bare name when first called.
  EXPECT_EQ(
      pe.headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT].VirtualAddress,
      0U);
}

// std::logic_error and std::runtime_error keep their message in a reference-counted string that
// brings a second string implementation into the exe (about 85 KB); the program throws its own
// error instead, and its type names are the trace the standard ones would leave.
TEST(ProgramFile, HoldsNoStandardErrorTypeWithAReferenceCountedMessage) {
  const auto image = ReadAll(ProgramPath());
  const std::string_view bytes(image.data(), image.size());
  for (const char* name : {"St11logic_error", "St13runtime_error"}) {
    EXPECT_EQ(bytes.find(name), std::string_view::npos) << name << ": throw kelvo::ProgramError";
  }
}

// The facts Wine cannot produce are read from the environment only by the test build: no
// variable can make the shipped program's password policy refuse or accept.
TEST(ProgramFile, OnlyTheTestBuildReadsTestVariables) {
  std::string wide;
  for (const char c : std::string_view("KELVO_TEST_")) wide += std::string{c, '\0'};
  const auto shipped = ReadAll(ProgramPath());
  const auto testBuild =
      ReadAll(BuiltProgramFolder(ProgramBuild::WithTestSeams) + u"\\KelvoInstall.exe");
  EXPECT_EQ(std::string_view(shipped.data(), shipped.size()).find(wide), std::string_view::npos);
  EXPECT_NE(std::string_view(testBuild.data(), testBuild.size()).find(wide),
            std::string_view::npos);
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
  const win32::UniqueModule module = ProgramResources();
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

// The 32-bit pixels of a square bitmap, rows top to bottom; empty when it is not side x side.
std::vector<RGBQUAD> Pixels(HBITMAP bitmap, int side) {
  BITMAP shape{};
  if (::GetObjectW(bitmap, sizeof(shape), &shape) == 0 || shape.bmWidth != side ||
      shape.bmHeight != side) {
    return {};
  }
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), side, -side, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<RGBQUAD> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  HDC screen = ::GetDC(nullptr);
  const int rows =
      ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(side), pixels.data(), &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  if (rows != side) pixels.clear();
  return pixels;
}

std::size_t At(int x, int y, int side) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x);
}

// Stored plain at 16 and 32 pixels and as PNG at the others: each size Windows asks for at 100 to
// 200 % comes back drawn at that size, transparent around the box and opaque inside it.
TEST(ProgramFile, IconLoadsAtEverySizeTheWindowAsksFor) {
  const win32::UniqueModule module = ProgramResources();
  ASSERT_TRUE(module);
  for (const int side : {16, 20, 24, 32, 40, 48, 64}) {
    win32::UniqueIcon icon(static_cast<HICON>(
        ::LoadImageW(module.get(), MAKEINTRESOURCEW(IDI_MAINICON), IMAGE_ICON, side, side, 0)));
    ASSERT_TRUE(icon) << side;
    ICONINFO parts{};
    ASSERT_TRUE(::GetIconInfo(icon.get(), &parts)) << side;
    win32::UniqueBitmap colour(parts.hbmColor);
    win32::UniqueBitmap mask(parts.hbmMask);
    const auto pixels = Pixels(colour.get(), side);
    ASSERT_FALSE(pixels.empty()) << side << " pixels";
    EXPECT_EQ(pixels[At(0, 0, side)].rgbReserved, 0) << side << ": corner";
    EXPECT_EQ(pixels[At(side / 2, side * 3 / 4, side)].rgbReserved, 255) << side << ": box";
  }
}

// Each glyph at each of its three sizes: premultiplied black, opaque along its strokes and clear
// around them.
TEST(ProgramFile, CarriesEveryButtonGlyphAtThreeSizes) {
  const win32::UniqueModule module = ProgramResources();
  ASSERT_TRUE(module);
  const int sides[] = {24, 36, 48};
  const int glyphs[][3] = {{IDR_GLYPH_CHECK_24, IDR_GLYPH_CHECK_36, IDR_GLYPH_CHECK_48},
                           {IDR_GLYPH_CROSS_24, IDR_GLYPH_CROSS_36, IDR_GLYPH_CROSS_48},
                           {IDR_GLYPH_LEFT_24, IDR_GLYPH_LEFT_36, IDR_GLYPH_LEFT_48},
                           {IDR_GLYPH_RIGHT_24, IDR_GLYPH_RIGHT_36, IDR_GLYPH_RIGHT_48}};
  for (const auto& ids : glyphs) {
    for (std::size_t i = 0; i < 3; ++i) {
      const int side = sides[i];
      const win32::UniqueBitmap bitmap = win32::LoadAlphaBitmap(module.get(), ids[i]);
      ASSERT_TRUE(bitmap) << ids[i];
      const auto pixels = Pixels(bitmap.get(), side);
      ASSERT_FALSE(pixels.empty()) << ids[i] << " is not " << side << " pixels square";
      std::size_t coloured = 0;
      std::size_t clear = 0;
      std::size_t opaque = 0;
      for (const RGBQUAD& p : pixels) {
        coloured += (p.rgbRed | p.rgbGreen | p.rgbBlue) != 0 ? 1 : 0;
        clear += p.rgbReserved == 0 ? 1 : 0;
        opaque += p.rgbReserved == 255 ? 1 : 0;
      }
      EXPECT_EQ(coloured, 0U) << ids[i];
      // Strokes of 8.5 % of the side: 3 to 10 % of the square opaque, over three quarters clear.
      EXPECT_GT(opaque, pixels.size() / 50) << ids[i];
      EXPECT_GT(clear, pixels.size() * 3 / 4) << ids[i];
    }
  }
}

}  // namespace
}  // namespace kelvo::test
