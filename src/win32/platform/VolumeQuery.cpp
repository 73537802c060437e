#include "win32/platform/VolumeQuery.h"

#include <windows.h>
// windows.h first
#include <winioctl.h>

#include <cstddef>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/Win32FileSystem.h"

namespace kelvo::win32 {

namespace {

// The volume path in the form the other calls take and the operator reads: a long path's
// "\\?\" form gives "\\?\C:\", which becomes "C:\" again.
Text ShortRoot(const Text& root) {
  if (root.starts_with(u"\\\\?\\UNC\\")) return u"\\\\" + root.substr(8);
  if (root.size() == 7 && root.starts_with(u"\\\\?\\") && root[5] == u':') return root.substr(4);
  return root;
}

std::optional<Text> VolumeRoot(const Text& folder) {
  const Text path = LongPathForm(folder);
  // The root is never longer than the path, bar the backslash it ends with.
  Text root(path.size() + 2 > MAX_PATH ? path.size() + 2 : MAX_PATH, u'\0');
  if (!::GetVolumePathNameW(Wide(path), WideBuffer(root), static_cast<DWORD>(root.size()))) {
    return std::nullopt;
  }
  root.resize(root.find(u'\0'));
  return ShortRoot(root);
}

// The device of a volume root, for the storage queries: "\\.\C:" or "\\?\Volume{...}".
std::optional<Text> VolumeDevice(const Text& root) {
  if (root.size() == 3 && root[1] == u':') return u"\\\\.\\" + root.substr(0, 2);
  wchar_t name[64] = {};
  if (!::GetVolumeNameForVolumeMountPointW(Wide(root), name, 64)) return std::nullopt;
  Text device = FromWide(name);
  if (device.ends_with(u'\\')) device.pop_back();
  return device;
}

std::optional<std::uint32_t> AlignmentSectorBytes(const Text& root) {
  const auto device = VolumeDevice(root);
  if (!device) return std::nullopt;
  // No access rights asked: the query needs none, and so needs no administrator.
  const UniqueKernelHandle volume(::CreateFileW(
      Wide(*device), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!volume) return std::nullopt;
  STORAGE_PROPERTY_QUERY query{};
  query.PropertyId = StorageAccessAlignmentProperty;
  query.QueryType = PropertyStandardQuery;
  STORAGE_ACCESS_ALIGNMENT_DESCRIPTOR alignment{};
  DWORD returned = 0;
  if (!::DeviceIoControl(volume.get(), IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query,
                         &alignment, sizeof alignment, &returned, nullptr) ||
      returned < offsetof(STORAGE_ACCESS_ALIGNMENT_DESCRIPTOR, BytesPerPhysicalSector) +
                     sizeof alignment.BytesPerPhysicalSector ||
      alignment.BytesPerPhysicalSector == 0) {
    return std::nullopt;
  }
  return alignment.BytesPerPhysicalSector;
}

// Where the storage query has no answer (a share, a driver without it), the file system's own.
std::optional<std::uint32_t> FileSystemSectorBytes(const Text& root) {
  const UniqueKernelHandle handle(::CreateFileW(
      Wide(root), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!handle) return std::nullopt;
  FILE_STORAGE_INFO storage{};
  if (!::GetFileInformationByHandleEx(handle.get(), FileStorageInfo, &storage, sizeof storage) ||
      storage.PhysicalBytesPerSectorForPerformance == 0) {
    return std::nullopt;
  }
  return storage.PhysicalBytesPerSectorForPerformance;
}

}  // namespace

bool IsUncPath(const Text& path) {
  if (path.starts_with(u"\\\\?\\UNC\\")) return true;
  return path.starts_with(u"\\\\") && !path.starts_with(u"\\\\?\\") &&
         !path.starts_with(u"\\\\.\\");
}

VolumeFacts QueryVolume(const Text& folder) {
  VolumeFacts facts;
  facts.network = IsUncPath(folder);
  const auto root = VolumeRoot(folder);
  if (!root) return facts;
  facts.root = *root;
  const UINT type = ::GetDriveTypeW(Wide(*root));
  facts.removable = type == DRIVE_REMOVABLE || type == DRIVE_CDROM;
  facts.network = facts.network || type == DRIVE_REMOTE || IsUncPath(*root);

  ULARGE_INTEGER available{};
  if (::GetDiskFreeSpaceExW(Wide(*root), &available, nullptr, nullptr)) {
    facts.freeBytes = available.QuadPart;
  }
  DWORD flags = 0;
  const bool described = ::GetVolumeInformationW(Wide(*root), nullptr, 0, nullptr, nullptr, &flags,
                                                 nullptr, 0) != FALSE;
  facts.readOnly = described && (flags & FILE_READ_ONLY_VOLUME) != 0;
  facts.compressed = described && (flags & FILE_VOLUME_IS_COMPRESSED) != 0;
  facts.known = described || facts.freeBytes.has_value();
  facts.physicalSectorBytes = AlignmentSectorBytes(*root);
  if (!facts.physicalSectorBytes) facts.physicalSectorBytes = FileSystemSectorBytes(*root);
  return facts;
}

}  // namespace kelvo::win32
