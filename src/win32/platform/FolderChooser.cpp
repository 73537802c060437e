#include "win32/platform/FolderChooser.h"

#include <shobjidl.h>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/ShellFunctions.h"

namespace kelvo::win32 {

namespace {

void StartIn(IFileOpenDialog& chooser, const Text& folder) {
  if (folder.empty()) return;
  ComPtr<IShellItem> item;
  if (SUCCEEDED(shell::CreateItemFromParsingName(Wide(folder), IID_IShellItem,
                                                 reinterpret_cast<void**>(item.put())))) {
    chooser.SetFolder(item.get());
  }
}

}  // namespace

std::optional<Text> ChooseFolder(HWND owner, const Text& start) {
  ComPtr<IFileOpenDialog> chooser;
  if (FAILED(shell::CreateInstance(CLSID_FileOpenDialog, IID_IFileOpenDialog,
                                   reinterpret_cast<void**>(chooser.put())))) {
    return std::nullopt;
  }
  FILEOPENDIALOGOPTIONS options = 0;
  if (FAILED(chooser->GetOptions(&options)) ||
      FAILED(chooser->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM))) {
    return std::nullopt;
  }
  StartIn(*chooser.get(), start);
  ComPtr<IShellItem> chosen;
  shell::ShellMemory<wchar_t*> path;
  // Show fails with ERROR_CANCELLED when the operator cancels.
  if (FAILED(chooser->Show(owner)) || FAILED(chooser->GetResult(chosen.put())) ||
      FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, path.put())) || path.get() == nullptr) {
    return std::nullopt;
  }
  return FromWide(path.get());
}

}  // namespace kelvo::win32
