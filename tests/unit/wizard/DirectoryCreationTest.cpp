#include <gtest/gtest.h>

#include "unit/wizard/CaseName.h"

#include "unit/wizard/FakeFileSystem.h"
#include "wizard/pages/DirectoryCreation.h"

namespace kelvo::test {
namespace {

Text LongPath() {
  Text path = u"C:";
  for (int i = 0; i < 30; ++i) path += u"\\Ordner" + DecimalText(100 + i);
  return path;  // well past 260 characters
}

struct CreationCase {
  const char* name;
  std::set<Text> dirs;
  std::set<Text> files;
  std::set<Text> refused;
  Text path;
  bool result;
  std::vector<Text> attempts;  // every folder the creation tried to make, in order
};

class DirectoryCreation : public testing::TestWithParam<CreationCase> {};

TEST_P(DirectoryCreation, MakesOnlyTheMissingFoldersTopFirst) {
  const CreationCase& c = GetParam();
  FakeFileSystem files;
  files.dirs = c.dirs;
  files.files = c.files;
  files.refused = c.refused;

  EXPECT_EQ(CreateDirectoryWithParents(files, c.path), c.result);
  EXPECT_EQ(files.creationAttempts, c.attempts);
  // Nothing that existed goes away, and files stay files.
  for (const auto& dir : c.dirs) EXPECT_TRUE(files.dirs.contains(dir));
  for (const auto& file : c.files) EXPECT_FALSE(files.dirs.contains(file));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Wizard, DirectoryCreation, testing::Values(
  CreationCase{"ThreeLevels", {u"C:"}, {}, {}, u"C:\\Kelvo\\Daten\\DB", true,
               {u"C:\\Kelvo", u"C:\\Kelvo\\Daten", u"C:\\Kelvo\\Daten\\DB"}},
  CreationCase{"AlreadyThere", {u"C:", u"C:\\DB"}, {}, {}, u"C:\\DB", true, {}},
  CreationCase{"UpperFoldersUntouched", {u"C:\\A\\B"}, {}, {}, u"C:\\A\\B\\C", true,
               {u"C:\\A\\B\\C"}},
  CreationCase{"TrailingSeparator", {u"C:"}, {}, {}, u"C:\\Kelvo\\", true, {u"C:\\Kelvo"}},
  CreationCase{"ForwardSlashes", {u"C:"}, {}, {}, u"C:/Kelvo/DB", true,
               {u"C:/Kelvo", u"C:/Kelvo/DB"}},
  CreationCase{"DoubledSeparator", {u"C:"}, {}, {}, u"C:\\Kelvo\\\\DB", true,
               {u"C:\\Kelvo", u"C:\\Kelvo\\\\DB"}},
  CreationCase{"BareDrive", {u"C:"}, {}, {}, u"C:", true, {}},
  CreationCase{"DriveRoot", {u"C:"}, {}, {}, u"C:\\", true, {}},
  CreationCase{"MissingDriveIsNotCreated", {u"C:"}, {}, {}, u"Q:\\Kelvo", false, {u"Q:\\Kelvo"}},
  CreationCase{"MissingDriveRoot", {u"C:"}, {}, {}, u"Q:\\", false, {}},
  CreationCase{"Relative", {}, {}, {}, u"Daten\\DB", true, {u"Daten", u"Daten\\DB"}},
  CreationCase{"RelativeUpwards", {u".."}, {}, {}, u"..\\DB", true, {u"..\\DB"}},
  CreationCase{"RootOfCurrentDrive", {u"\\"}, {}, {}, u"\\Kelvo\\DB", true,
               {u"\\Kelvo", u"\\Kelvo\\DB"}},
  CreationCase{"UncShare", {u"\\\\srv\\share"}, {}, {}, u"\\\\srv\\share\\Kelvo\\DB", true,
               {u"\\\\srv\\share\\Kelvo", u"\\\\srv\\share\\Kelvo\\DB"}},
  CreationCase{"UncShareMissing", {}, {}, {}, u"\\\\srv\\share\\Kelvo", false,
               {u"\\\\srv\\share\\Kelvo"}},
  CreationCase{"UncServerOnly", {}, {}, {}, u"\\\\srv\\share", false, {}},
  CreationCase{"LiteralPrefix", {u"\\\\?\\C:"}, {}, {}, u"\\\\?\\C:\\Kelvo\\DB", true,
               {u"\\\\?\\C:\\Kelvo", u"\\\\?\\C:\\Kelvo\\DB"}},
  CreationCase{"LiteralUnc", {u"\\\\?\\UNC\\srv\\share"}, {}, {},
               u"\\\\?\\UNC\\srv\\share\\DB", true, {u"\\\\?\\UNC\\srv\\share\\DB"}},
  CreationCase{"LiteralSlashIsNoSeparator", {u"\\\\?\\C:"}, {}, {}, u"\\\\?\\C:\\a/b", false,
               {u"\\\\?\\C:\\a/b"}},
  CreationCase{"LongPathIsNotCut", {u"C:"}, {}, {}, LongPath(), true, [] {
                 std::vector<Text> all;
                 const Text path = LongPath();
                 for (std::size_t at = path.find(u'\\', 3); at != Text::npos;
                      at = path.find(u'\\', at + 1)) {
                   all.push_back(path.substr(0, at));
                 }
                 all.push_back(path);
                 return all;
               }()},
  CreationCase{"NonAsciiLetters", {u"C:"}, {}, {}, u"C:\\Größe\\Daten 😀", true,
               {u"C:\\Größe", u"C:\\Größe\\Daten 😀"}},
  CreationCase{"FileInTheWay", {u"C:"}, {u"C:\\Kelvo"}, {}, u"C:\\Kelvo\\DB", false,
               {u"C:\\Kelvo"}},
  CreationCase{"FileAtTheEnd", {u"C:"}, {u"C:\\Kelvo"}, {}, u"C:\\Kelvo", false,
               {u"C:\\Kelvo"}},
  CreationCase{"RefusedHalfWay", {u"C:"}, {}, {u"C:\\Kelvo\\Daten"}, u"C:\\Kelvo\\Daten\\DB",
               false, {u"C:\\Kelvo", u"C:\\Kelvo\\Daten"}},
  CreationCase{"Empty", {u"C:"}, {}, {}, u"", false, {}}),
  CaseName<CreationCase>);
// clang-format on

TEST(DirectoryCreationFailure, FoldersMadeBeforeTheFailureStay) {
  FakeFileSystem files;
  files.dirs = {u"C:"};
  files.refused = {u"C:\\Kelvo\\Daten"};

  EXPECT_FALSE(CreateDirectoryWithParents(files, u"C:\\Kelvo\\Daten\\DB"));
  EXPECT_TRUE(files.DirectoryExists(u"C:\\Kelvo"));
  EXPECT_FALSE(files.DirectoryExists(u"C:\\Kelvo\\Daten"));
}

// A folder that appears between the test and the creation is as good as one made.
class RacingFileSystem : public FakeFileSystem {
 public:
  SystemError CreateOneDirectory(const Text& path) override {
    dirs.insert(Normalized(path));
    return {183, u"Cannot create a file when that file already exists."};
  }
};

TEST(DirectoryCreationFailure, FolderMadeBySomeoneElseCounts) {
  RacingFileSystem files;
  files.dirs = {u"C:"};
  EXPECT_TRUE(CreateDirectoryWithParents(files, u"C:\\Kelvo\\DB"));
}

}  // namespace
}  // namespace kelvo::test
