#include "win32/localizer/ModuleStringSource.h"

#include <gtest/gtest.h>

#include "win32/Handles.h"
#include "win32/WideText.h"
#include "win32/platform/ProgramFolder.h"
#include "wizard/strings/ProgramStrings.h"

namespace kelvo::win32 {
namespace {

// The string table the program file carries is the native language file's resource strings;
// every one of them must load back exactly as the program holds it.
TEST(ModuleStringSource, LoadsEveryProgramStringFromTheBuiltExe) {
  const Text exe = ProgramFolder() + u"\\..\\bin\\KelvoInstall.exe";
  const UniqueModule module(::LoadLibraryExW(
      Wide(exe), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  ASSERT_TRUE(module) << "build the KelvoInstall target first: " << TextToUtf8(exe);
  const ModuleStringSource strings(module.get());
  for (const auto& entry : ProgramStrings()) {
    EXPECT_EQ(strings.Load(entry.id), entry.text) << entry.id;
  }
  EXPECT_EQ(strings.Load(1), u"");
}

}  // namespace
}  // namespace kelvo::win32
