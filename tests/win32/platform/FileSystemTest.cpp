// File and directory questions and directory creation on the real API.
#include <gtest/gtest.h>

#include "PlatformFixtures.h"
#include "win32/platform/Win32FileSystem.h"

namespace kelvo::win32 {
namespace {

using test::TempFolder;

class FileSystemTest : public ::testing::Test {
 protected:
  // CreateOneDirectory gives a false value on success, so the folder named like a program and
  // "Daten" must both exist before any test runs.
  void SetUp() override {
    test::WriteUtf16File(temp / u"KelvoConfig.txt", u"x");
    ASSERT_FALSE(
        files.CreateOneDirectory(temp / u"KelvoConfig.exe"));  // a folder named like a file
    ASSERT_FALSE(files.CreateOneDirectory(temp / u"Daten"));
  }

  TempFolder temp;
  Win32FileSystem files;
};

TEST_F(FileSystemTest, TellsFilesFromDirectories) {
  struct Case {
    Text name;
    bool isFile;
    bool isDirectory;
  };
  // A trailing backslash still names a directory, and a path under a missing folder is neither a
  // file nor a directory.
  const Case cases[] = {
      {u"KelvoConfig.txt", true, false}, {u"KelvoConfig.exe", false, true},
      {u"Daten", false, true},           {u"Daten\\", false, true},
      {u"Missing.exe", false, false},    {u"Missing\\KelvoConfig.txt", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TextToUtf8(c.name));
    EXPECT_EQ(files.FileExists(temp / c.name), c.isFile);
    EXPECT_EQ(files.DirectoryExists(temp / c.name), c.isDirectory);
  }
  // An empty path is neither a file nor a directory.
  EXPECT_FALSE(files.FileExists(u""));
  EXPECT_FALSE(files.DirectoryExists(u""));
}

TEST_F(FileSystemTest, RelativePathsFollowTheCurrentDirectory) {
  test::ScopedCurrentDirectory inside(temp.path());
  EXPECT_TRUE(files.FileExists(u"KelvoConfig.txt"));
  EXPECT_FALSE(files.FileExists(u"KelvoConfig.exe"));
  EXPECT_TRUE(files.DirectoryExists(u"Daten"));
  // Only the last level is new, so the relative path resolves against the current directory set
  // just above.
  EXPECT_FALSE(files.CreateOneDirectory(u"Daten\\Neu"));
  EXPECT_TRUE(files.DirectoryExists(temp / u"Daten\\Neu"));
}

TEST_F(FileSystemTest, CreatesOneDirectoryOnlyBelowAnExistingParent) {
  EXPECT_FALSE(files.CreateOneDirectory(temp / u"Datenbank Grüße ÄÖÜß €"));
  EXPECT_TRUE(files.DirectoryExists(temp / u"Datenbank Grüße ÄÖÜß €"));
  // Creating the same directory again reports ERROR_ALREADY_EXISTS in the result's code.
  EXPECT_EQ(files.CreateOneDirectory(temp / u"Datenbank Grüße ÄÖÜß €").code,
            DWORD{ERROR_ALREADY_EXISTS});
  EXPECT_EQ(files.CreateOneDirectory(temp / u"Fehlt\\Unten").code, DWORD{ERROR_PATH_NOT_FOUND});
  // A missing parent is not created along the way.
  EXPECT_FALSE(files.DirectoryExists(temp / u"Fehlt"));
  // A file of that name makes creation fail.
  EXPECT_TRUE(files.CreateOneDirectory(temp / u"KelvoConfig.txt"));  // a file is in the way
}

TEST_F(FileSystemTest, WorksBeyondTheShortPathLimit) {
  Text path = temp.path();
  const Text level = u"Sehr langer Ordnername für Datenbanken äöü";
  // Levels are added one at a time because each call makes only one directory, until the path
  // reaches at least 400 characters.
  while (path.size() < 400) {
    path += u"\\" + level;
    ASSERT_FALSE(files.CreateOneDirectory(path)) << path.size();
  }
  EXPECT_TRUE(files.DirectoryExists(path));
  EXPECT_FALSE(files.FileExists(path));
  test::WriteUtf16File(LongPathForm(path + u"\\data.mdf"), u"x");
  EXPECT_TRUE(files.FileExists(path + u"\\data.mdf"));
  EXPECT_FALSE(files.DirectoryExists(path + u"\\data.mdf"));
}

TEST(LongPathFormTest, PrefixesOnlyLongPaths) {
  const Text tail(300, u'a');
  struct Case {
    Text path;
    Text expected;
  };
  // Short paths stay unchanged. Long ones are normalized (slashes, "..") and prefixed, UNC paths
  // get the UNC form, and an already prefixed path is left as it is.
  const Case cases[] = {
      {u"C:\\Data Base", u"C:\\Data Base"},
      {u"C:\\" + tail, u"\\\\?\\C:\\" + tail},
      {u"C:/x/../" + tail, u"\\\\?\\C:\\" + tail},
      {u"\\\\server\\share\\" + tail, u"\\\\?\\UNC\\server\\share\\" + tail},
      {u"\\\\?\\C:\\" + tail, u"\\\\?\\C:\\" + tail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(TextToUtf8(c.path.substr(0, 12)));
    EXPECT_EQ(LongPathForm(c.path), c.expected);
  }
}

}  // namespace
}  // namespace kelvo::win32
