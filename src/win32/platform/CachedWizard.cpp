#include "win32/platform/CachedWizard.h"

#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include "win32/WideText.h"
#include "win32/platform/LastError.h"
#include "win32/platform/MachineFactsSeams.h"
#include "win32/platform/ProgramFolder.h"
#include "win32/platform/ShellFunctions.h"
#include "wizard/restart/CacheFolderRule.h"
#include "wizard/restart/MediumIdentity.h"

namespace kelvo::win32 {

namespace {

constexpr TextView kCacheFolders[] = {u"Kelvo", u"Installation"};

Text SidText(PSID sid) {
  LPWSTR text = nullptr;
  if (sid == nullptr || !::ConvertSidToStringSidW(sid, &text)) return u"(unknown)";
  Text result = FromWide(text);
  ::LocalFree(text);
  return result;
}

bool Denying(BYTE type) {
  return type == ACCESS_DENIED_ACE_TYPE || type == ACCESS_DENIED_OBJECT_ACE_TYPE ||
         type == ACCESS_DENIED_CALLBACK_ACE_TYPE || type == ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE;
}

// The owner and access list as the system keeps them; an error when they cannot be read.
SystemError ReadSecurity(const Text& path, ObjectSecurity& security) {
  PSID owner = nullptr;
  PACL list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  const DWORD read = ::GetNamedSecurityInfoW(Wide(path), SE_FILE_OBJECT,
                                             OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                             &owner, nullptr, &list, nullptr, &descriptor);
  if (read != ERROR_SUCCESS) return ErrorOf(read);
  security.owner = SidText(owner);
  security.hasList = list != nullptr;
  for (DWORD i = 0; list != nullptr && i < list->AceCount; ++i) {
    void* ace = nullptr;
    if (!::GetAce(list, i, &ace)) continue;
    const auto* header = static_cast<const ACE_HEADER*>(ace);
    const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
    AccessEntry entry;
    entry.allows = !Denying(header->AceType);
    entry.rights = allowed->Mask;
    entry.inheritOnly = (header->AceFlags & INHERIT_ONLY_ACE) != 0;
    // Only the plain entries have their SID in this place; any other allowing one counts as
    // given to somebody unknown.
    entry.sid =
        header->AceType == ACCESS_ALLOWED_ACE_TYPE || header->AceType == ACCESS_DENIED_ACE_TYPE
            ? SidText(const_cast<DWORD*>(&allowed->SidStart))
            : Concat({u"an entry of type ", DecimalText(header->AceType)});
    security.entries.push_back(std::move(entry));
  }
  ::LocalFree(descriptor);
  // Wine names the Unix user as every file's owner and gives it the owner's rights: the tests
  // say whom Windows would name in its place.
  if (const auto testOwner = TestCacheOwner()) {
    for (AccessEntry& entry : security.entries) {
      if (entry.sid == security.owner) entry.sid = *testOwner;
    }
    security.owner = *testOwner;
  }
  return {};
}

// Empty when the object is fit; else why not.
Text Unfit(const Text& path) {
  ObjectSecurity security;
  if (const SystemError error = ReadSecurity(path, security)) {
    return Concat({path, u": its rights cannot be read (", error.Describe(), u")"});
  }
  const Text why = OthersMayChange(security);
  return why.empty() ? Text() : Concat({path, u": ", why});
}

// Made for the system and the administrators alone, owned by the administrators.
SystemError MakeFolder(const Text& path) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(
          L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", SDDL_REVISION_1, &descriptor, nullptr)) {
    return LastError();
  }
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor, FALSE};
  const bool made = ::CreateDirectoryW(Wide(path), &attributes) != FALSE;
  const DWORD error = made ? ERROR_SUCCESS : ::GetLastError();
  ::LocalFree(descriptor);
  return error == ERROR_ALREADY_EXISTS ? SystemError() : ErrorOf(error);
}

// %ProgramData%, as the system names it: the environment variable is the caller's to change.
Text CommonDataFolder() {
  shell::ShellMemory<PIDLIST_ABSOLUTE> list;
  wchar_t common[MAX_PATH] = {};
  if (FAILED(shell::SpecialFolderLocation(nullptr, CSIDL_COMMON_APPDATA, list.put())) ||
      !shell::PathFromIdList(list.get(), common)) {
    return {};
  }
  return FromWide(common);
}

Text FileName(const Text& path) {
  const auto slash = path.find_last_of(u"\\/");
  return slash == Text::npos ? path : path.substr(slash + 1);
}

}  // namespace

Text WizardCacheFolder() {
  Text folder = CommonDataFolder();
  if (folder.empty()) return folder;
  for (const TextView part : kCacheFolders) folder += Concat({u"\\", part});
  return folder;
}

CachedCopy CacheRunningWizard() {
  CachedCopy copy;
  Text path = CommonDataFolder();
  if (path.empty()) {
    copy.refusal = u"the system names no folder for all users' data";
    return copy;
  }
  // Each folder on the way is made or checked before anything is put into it; what was made for
  // nothing is not left.
  for (const TextView part : kCacheFolders) {
    path += Concat({u"\\", part});
    if ((copy.error = MakeFolder(path)) || !(copy.refusal = Unfit(path)).empty()) {
      RemoveCachedWizard();
      return copy;
    }
  }
  const Text running = ProgramFile();
  const Text target = Concat({path, u"\\", FileName(running)});
  if (AsciiUpper(running) != AsciiUpper(target)) {
    // Written beside and then put in place: a copy cut short never stands under the name.
    const Text partial = target + u".partial";
    if (!::CopyFileW(Wide(running), Wide(partial), FALSE) ||
        !::MoveFileExW(Wide(partial), Wide(target), MOVEFILE_REPLACE_EXISTING)) {
      copy.error = LastError();
      ::DeleteFileW(Wide(partial));
      return copy;
    }
  }
  if (!(copy.refusal = Unfit(target)).empty()) {
    RemoveCachedWizard();
    return copy;
  }
  copy.path = target;
  return copy;
}

MediumOfStart MediumOfThisStart(const std::optional<Text>& stored, const MediumFiles& files) {
  std::vector<char16_t> letters;
  const DWORD drives = ::GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    if ((drives & (1u << i)) != 0) letters.push_back(static_cast<char16_t>(u'A' + i));
  }
  return MediumForStart(ProgramFile(), stored ? WizardCacheFolder() : Text(), stored, letters,
                        [&files](const Text& medium, const Text& programFile) {
                          return MediumIdentity(files, medium, programFile);
                        });
}

void RemoveCachedWizard() {
  const Text folder = WizardCacheFolder();
  if (folder.empty()) return;
  const Text running = ProgramFile();
  const Text copy = Concat({folder, u"\\", FileName(running)});
  // The running program cannot be removed; the next pause replaces it, the next run removes it.
  if (AsciiUpper(running) != AsciiUpper(copy)) ::DeleteFileW(Wide(copy));
  ::RemoveDirectoryW(Wide(folder));
  ::RemoveDirectoryW(Wide(folder.substr(0, folder.find_last_of(u'\\'))));
}

}  // namespace kelvo::win32
