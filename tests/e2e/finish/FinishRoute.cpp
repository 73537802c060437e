#include "e2e/finish/FinishRoute.h"

#include <windows.h>

#include <shlobj.h>

#include <stdexcept>

#include "win32/WideText.h"

namespace kelvo::test {

namespace {

Text ProgramFiles() {
  wchar_t path[MAX_PATH] = {};
  if (::SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) {
    throw std::runtime_error("no Program Files folder");
  }
  return win32::FromWide(path);
}

}  // namespace

BrenholtFolder::BrenholtFolder() : folder_(ProgramFiles() + u"\\Brenholt") {}

Text BrenholtFolder::ProductFolder(TextView product) const {
  return folder_.Path() + u"\\" + Text(product);
}

void BrenholtFolder::AddProgram(TextView product) const {
  CreateFolders(ProductFolder(product));
  const Text target = ProductFolder(product) + u"\\KelvoConfig.exe";
  if (!::CopyFileW(win32::Wide(StubFolder() + u"\\KelvoConfig.exe"), win32::Wide(target), FALSE)) {
    throw std::runtime_error("cannot copy the stub to " + TextToUtf8(target));
  }
}

void BrenholtFolder::AddDirectoryNamedLikeTheProgram(TextView product) const {
  CreateFolders(ProductFolder(product) + u"\\KelvoConfig.exe");
}

FinishedWizard::FinishedWizard(const Medium& medium)
    : log_(medium / u"stubs.log"), wizard_(medium, {{u"KELVO_STUB_LOG", log_}}) {
  wizard_.Click(id::kWelcomeNext);
  wizard_.Click(id::kNoProgramFiles);
  wizard_.Click(id::kNext2);
  wizard_.Click(id::kInstall);
  if (wizard_.Page() != WizardPage::Finished) throw std::runtime_error("not on the finished page");
}

}  // namespace kelvo::test
