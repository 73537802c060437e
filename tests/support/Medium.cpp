#include "support/Medium.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "support/StubLog.h"
#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::test {

using win32::FromWide;
using win32::Wide;

namespace {

// The file calls below take a long drive path in its "\\?\" form.
const wchar_t* Long(const Text& path) {
  thread_local Text literal;
  const bool longDrivePath = path.size() >= 240 && path[1] == u':';
  literal = longDrivePath ? u"\\\\?\\" + path : path;
  return Wide(literal);
}

Text ParentOf(const Text& path) {
  const auto slash = path.find_last_of(u'\\');
  return slash == Text::npos ? Text() : path.substr(0, slash);
}

void Copy(const Text& from, const Text& to) {
  CreateFolders(ParentOf(to));
  if (!::CopyFileW(Wide(from), Long(to), FALSE)) {
    throw std::runtime_error("cannot copy " + TextToUtf8(from) + " to " + TextToUtf8(to));
  }
}

}  // namespace

Text BuiltProgramFolder(ProgramBuild build) {
  wchar_t module[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, module, MAX_PATH);
  return ParentOf(ParentOf(FromWide(module))) +
         (build == ProgramBuild::Shipped ? u"\\bin" : u"\\bin-test");
}

Medium::Medium(bool withLanguageData) : Medium(withLanguageData, 0, 0, ProgramBuild::Shipped) {}

Medium::Medium(ProgramBuild build) : Medium(true, 0, 0, build) {}

Medium::Medium(std::size_t pathLength, std::size_t folderNameLength)
    : Medium(true, pathLength, folderNameLength, ProgramBuild::Shipped) {}

Medium::Medium(bool withLanguageData, std::size_t pathLength, std::size_t folderNameLength,
               ProgramBuild build) {
  static int counter = 0;
  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  top_ = FromWide(temp) + u"kelvo-medium-" + DecimalText(::GetCurrentProcessId()) + u"-" +
         DecimalText(++counter);
  path_ = top_;
  // Folders until the path has its length; none is left shorter than 1 character.
  while (path_.size() + 2 <= pathLength) {
    const std::size_t room = pathLength - path_.size() - 1;
    const std::size_t name = room <= folderNameLength ? room : std::min(folderNameLength, room - 2);
    path_ += u"\\" + Text(name, u'm');
  }
  RemoveTree(top_);
  CreateFolders(path_);
  const Text built = BuiltProgramFolder(build);
  Copy(built + u"\\KelvoInstall.exe", path_ + u"\\KelvoInstall.exe");
  if (withLanguageData) {
    for (const auto* name :
         {u"KelvoInstall.ntv.lng", u"KelvoInstall.ENG.lng", u"KelvoInstall.IT.lng"}) {
      Copy(built + u"\\" + name, path_ + u"\\" + name);
    }
  }
}

Medium::~Medium() {
  RemoveTree(top_);
}

void Medium::AddFolder(TextView relative) const {
  CreateFolders(*this / relative);
}

void Medium::AddStub(TextView relative) const {
  Copy(StubFolder() + u"\\Setup.exe", *this / relative);
}

void Medium::WriteFile(TextView relative, std::string_view content) const {
  const Text path = *this / relative;
  CreateFolders(ParentOf(path));
  win32::UniqueKernelHandle file(::CreateFileW(Long(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!file || !::WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()),
                            &written, nullptr)) {
    throw std::runtime_error("cannot write " + TextToUtf8(path));
  }
}

void Medium::Remove(TextView relative) const {
  const Text path = *this / relative;
  if (IsFolder(path)) {
    RemoveTree(path);
  } else {
    ::DeleteFileW(Long(path));
  }
}

void CreateFolders(const Text& path) {
  if (path.empty() || IsFolder(path)) return;
  CreateFolders(ParentOf(path));
  ::CreateDirectoryW(Long(path), nullptr);
}

void RemoveTree(const Text& path) {
  if (!IsFolder(path)) return;
  WIN32_FIND_DATAW found{};
  const Text pattern = path + u"\\*";
  HANDLE search = ::FindFirstFileW(Long(pattern), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const Text name = FromWide(found.cFileName);
      if (name == u"." || name == u"..") continue;
      const Text child = path + u"\\" + name;
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        RemoveTree(child);
      } else {
        ::SetFileAttributesW(Long(child), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(Long(child));
      }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
  }
  ::RemoveDirectoryW(Long(path));
}

bool Exists(const Text& path) {
  return ::GetFileAttributesW(Long(path)) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const Text& path) {
  const DWORD attributes = ::GetFileAttributesW(Long(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string ReadBytes(const Text& path) {
  const win32::UniqueKernelHandle file(::CreateFileW(Wide(path), GENERIC_READ,
                                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                     OPEN_EXISTING, 0, nullptr));
  if (!file) return {};
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
    bytes.append(buffer, read);
  }
  return bytes;
}

}  // namespace kelvo::test
