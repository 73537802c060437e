// The run time with the shipped language files, read through the Windows API.
#include <gtest/gtest.h>
#include <windows.h>

#include "icons/IconHolderForm.h"
#include "localizer/Localizer.h"
#include "support/NativeStrings.h"
#include "win32/WideText.h"
#include "win32/localizer/SystemLocalizerPlatform.h"
#include "win32/platform/ProgramFolder.h"
#include "wizard/pages/FormModel.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::win32 {
namespace {

// Records the text of each message box and answers 1. Task dialogs answer 0 and are not recorded,
// so texts holds only message-box reports.
class RecordingPresenter : public DialogPresenter {
 public:
  std::vector<Text> texts;
  int ShowMessageBox(const MessageBoxSpec& shown) override {
    texts.push_back(shown.text);
    return 1;
  }
  int ShowTaskDialog(const TaskDialogSpec&) override { return 0; }
};

// The language files beside the built program, copied under this test program's name.
class LocalizerOnWindows : public testing::Test {
 protected:
  // Copies the three language files into a fresh temp folder. A failed copy is reported but the
  // fixture goes on, and every target path is kept so the destructor can delete it.
  LocalizerOnWindows() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    folder_ = FromWide(temp) + u"kelvo_localizer_files";
    ::CreateDirectoryW(Wide(folder_), nullptr);
    for (const Text extension : {u"ntv", u"ENG", u"IT"}) {
      const Text from = ProgramFolder() + u"\\..\\bin\\KelvoInstall." + extension + u".lng";
      const Text to = folder_ + u"\\win32_localizer." + extension + u".lng";
      EXPECT_TRUE(::CopyFileW(Wide(from), Wide(to), FALSE)) << "build KelvoInstall first";
      copies_.push_back(to);
    }
    localizer_.AddForm(form_);
    localizer_.AddForm(icons_);
  }
  // The copies are deleted first because RemoveDirectoryW removes only an empty folder.
  ~LocalizerOnWindows() override {
    for (const auto& copy : copies_) ::DeleteFileW(Wide(copy));
    ::RemoveDirectoryW(Wide(folder_));
  }

  Text folder_;
  std::vector<Text> copies_;
  SystemLocalizerPlatform platform_;
  RecordingPresenter dialogs_;
  test::NativeStrings native_;
  // Declared after the three objects it is built from. form_ and icons_ are added in the
  // constructor body, once every member exists.
  Localizer localizer_{platform_, dialogs_, native_};
  FormModel form_{FrmKelvoInstallDefinition()};
  IconHolderForm icons_;
};

TEST_F(LocalizerOnWindows, SwitchesTheFormsAndStringsToEachShippedLanguage) {
  localizer_.InitReg({}, folder_);
  ASSERT_TRUE(localizer_.Initialized());
  struct Case {
    Text extension;
    Text close, cancelQuestion, password;
  };
  const Case cases[] = {
      {u"ENG", u"Cancel", u"Cancel?", u"QelBurow"},
      {u"IT", u"Annulla", u"Annullare?", u"QelBurow"},
      {u"ntv", u"Beenden", u"Abbrechen?", u"QelBurow"},
  };
  // After each switch the form caption and the loaded string must be that language's, and the
  // password text must appear inside the label in all three.
  for (const auto& c : cases) {
    localizer_.SwitchToExt(c.extension);
    EXPECT_EQ(form_.Control("btnClose").caption, c.close) << TextToUtf8(c.extension);
    EXPECT_EQ(localizer_.Load(res::kCancelInstruction), c.cancelQuestion);
    EXPECT_NE(form_.Control("LMDHTMLLabel9").caption.find(c.password), Text::npos);
  }
  // No language reported a missing file.
  EXPECT_TRUE(dialogs_.texts.empty());
}

TEST_F(LocalizerOnWindows, MissingFilesAreReportedWithTheSystemsNames) {
  ::DeleteFileW(Wide(copies_[2]));
  localizer_.InitReg({}, folder_);
  localizer_.SwitchToExt(u"ENG");
  localizer_.SwitchToExt(u"IT");
  // The failed switch to IT leaves the English captions in place.
  EXPECT_EQ(form_.Control("btnClose").caption, u"Cancel");
  ::DeleteFileW(Wide(copies_[1]));
  localizer_.SwitchToExt(u"ENG");
  ::DeleteFileW(Wide(copies_[0]));
  Localizer uninitialized{platform_, dialogs_, native_};
  uninitialized.InitReg({}, folder_);
  EXPECT_FALSE(uninitialized.Initialized());
  // The reports follow the order of the failed steps: Italian, removed first, then English, then
  // the native file by its full path when a new localizer has nothing to load.
  EXPECT_EQ(dialogs_.texts,
            (std::vector<Text>{
                u"Language \"Italian\" is not found",
                u"Language \"English (United Kingdom)\" is not found",
                u"Language file \"" + folder_ + u"\\win32_localizer.ntv.lng\" is not found"}));
}

}  // namespace
}  // namespace kelvo::win32
