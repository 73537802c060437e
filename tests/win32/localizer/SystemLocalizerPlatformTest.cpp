/*
 * Checks the Windows localizer platform against the system's own data: locale and language names
 * looked up from a file extension, the English name used in not-found messages, reading a whole
 * file under a size limit, and the running program's path. Each test builds its own platform. The
 * file tests write into a temp folder whose files and folder the fixture removes afterwards.
 */
#include "win32/localizer/SystemLocalizerPlatform.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "localizer/LanguageNames.h"
#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::win32 {
namespace {

TEST(SystemLocaleNames, FollowTheSystemsLocaleData) {
  const SystemLocalizerPlatform platform;
  struct Case {
    Text extension;
    std::optional<Text> byAbbreviation;
    std::optional<Text> byIsoCode;
  };
  // Three-letter extensions match by abbreviation without regard to case. Two-letter ones match
  // only by ISO code, and "QQ" and the empty extension match neither.
  const Case cases[] = {
      {u"ENG", u"English (United Kingdom)", std::nullopt},
      {u"eng", u"English (United Kingdom)", std::nullopt},
      {u"ITA", u"Italian (Italy)", std::nullopt},
      {u"IT", std::nullopt, u"Italian"},
      {u"de", std::nullopt, u"German"},
      {u"QQ", std::nullopt, std::nullopt},
      {u"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform.LocaleNameByAbbreviation(c.extension), c.byAbbreviation)
        << TextToUtf8(c.extension);
    EXPECT_EQ(platform.LanguageNameByIsoCode(c.extension), c.byIsoCode) << TextToUtf8(c.extension);
  }
}

TEST(SystemLocaleNames, GiveTheNameOfTheNotFoundMessage) {
  const SystemLocalizerPlatform platform;
  // The abbreviation lookup is preferred ("ENG" gives the locale name), the ISO lookup comes next
  // ("IT"), and an unmatched extension such as "XYZ" is returned as it stands.
  EXPECT_EQ(EnglishLanguageName(platform, u"ENG"), u"English (United Kingdom)");
  EXPECT_EQ(EnglishLanguageName(platform, u"IT"), u"Italian");
  EXPECT_EQ(EnglishLanguageName(platform, u"XYZ"), u"XYZ");
}

class ReadWholeFile : public testing::Test {
 protected:
  ReadWholeFile() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // The trailing backslash lets Write and the tests append file names directly.
    folder_ = FromWide(temp) + u"kelvo_localizer_read\\";
    ::CreateDirectoryW(Wide(folder_), nullptr);
  }
  ~ReadWholeFile() override {
    for (const auto& file : written_) ::DeleteFileW(Wide(file));
    ::RemoveDirectoryW(Wide(folder_));
  }
  // CREATE_ALWAYS truncates an existing file, so writing "data.lng" again for each case replaces
  // the previous content.
  Text Write(const Text& name, const std::string& bytes) {
    const Text path = folder_ + name;
    const UniqueKernelHandle file(::CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr,
                                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    EXPECT_TRUE(
        ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    written_.push_back(path);
    return path;
  }

  Text folder_;
  std::vector<Text> written_;
  const SystemLocalizerPlatform platform_;
};

TEST_F(ReadWholeFile, ReturnsTheBytesUnchangedUpToTheLimit) {
  // The length is passed because the literal holds an embedded NUL, where the pointer-only
  // constructor would stop; the NUL and 0x1A bytes must come back unchanged.
  const std::string content("msgid \"\xC3\xBC\"\r\n\0\x1A tail", 17);
  struct Case {
    std::string bytes;
    std::size_t limit;
    FileReadStatus status;
  };
  const Case cases[] = {
      {content, 1024, FileReadStatus::Ok},
      {content, content.size(), FileReadStatus::Ok},
      {content, content.size() - 1, FileReadStatus::TooLarge},
      {"", 16, FileReadStatus::Ok},
  };
  for (const auto& c : cases) {
    const Text path = Write(u"data.lng", c.bytes);
    const auto file = platform_.ReadWholeFile(path, c.limit);
    EXPECT_EQ(file.status, c.status) << c.limit;
    // Bytes are compared only for Ok reads, because a TooLarge result is checked for its status
    // alone.
    if (c.status == FileReadStatus::Ok) {
      EXPECT_EQ(file.bytes, c.bytes);
    }
  }
}

// Only a file that is not there is missing: a folder or a locked file is there, unreadable.
TEST_F(ReadWholeFile, MissingOnlyWhenThereIsNoFile) {
  EXPECT_EQ(platform_.ReadWholeFile(folder_ + u"none.lng", 1024).status, FileReadStatus::Missing);
  // A missing folder on the way also counts as Missing, not Unreadable.
  EXPECT_EQ(platform_.ReadWholeFile(folder_ + u"no\\folder.lng", 1024).status,
            FileReadStatus::Missing);
  const FileBytes folder = platform_.ReadWholeFile(folder_, 1024);
  EXPECT_EQ(folder.status, FileReadStatus::Unreadable);
  // The error text of an unreadable read starts with "error ".
  EXPECT_TRUE(folder.error.starts_with(u"error ")) << TextToUtf8(folder.error);
  const Text locked = folder_ + u"locked.ini";
  // Share mode 0 keeps every other open from succeeding while holder stays open, so the read fails
  // on a file that exists.
  const win32::UniqueKernelHandle holder(::CreateFileW(win32::Wide(locked), GENERIC_WRITE, 0,
                                                       nullptr, CREATE_ALWAYS,
                                                       FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(holder);
  EXPECT_EQ(platform_.ReadWholeFile(locked, 1024).status, FileReadStatus::Unreadable);
}

TEST(SystemProgramPath, IsTheRunningExe) {
  const Text path = SystemLocalizerPlatform().ProgramPath();
  // Upper-casing makes the comparison ignore case, since the test program runs as
  // win32_localizer.exe.
  EXPECT_TRUE(AsciiUpper(path).ends_with(u"\\WIN32_LOCALIZER.EXE")) << TextToUtf8(path);
}

}  // namespace
}  // namespace kelvo::win32
