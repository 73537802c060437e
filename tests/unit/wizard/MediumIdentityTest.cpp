// A medium is known by its program and its layout, not by the path that reaches it.
#include <gtest/gtest.h>

#include <functional>

#include "unit/wizard/FakeMediumFiles.h"
#include "wizard/restart/MediumIdentity.h"

namespace kelvo::test {
namespace {

// The medium under `root`, as the tests change it.
FakeMediumFiles MediumAt(const Text& root) {
  // Five files: the program, whose bytes the "another program" row changes, a settings file beside
  // it, and two installer folders whose contents the layout rows change.
  FakeMediumFiles files;
  files.contents = {{root + u"\\KelvoInstall.exe", "program 1.4"},
                    {root + u"\\KelvoInstall.ini", "[Setup]"},
                    {root + u"\\Setup\\Setup.exe", "setup"},
                    {root + u"\\Setup\\data1.cab", "cab"},
                    {root + u"\\SqlExpressX64\\SQLEXPR_x64_DEU.exe", "sql"}};
  return files;
}

// The identity is taken once on E: and compared with the same files under other roots. Neither the
// root path nor a file added at the root beside the program moves it. A changed program, an extra
// file in an installer folder, or one folder's file traded for another does move it.
TEST(MediumIdentity, StaysWithTheMediumAndChangesWithItsProgramOrLayout) {
  const Text saved = MediumIdentity(MediumAt(u"E:"), u"E:", u"E:\\KelvoInstall.exe");
  ASSERT_FALSE(saved.empty());
  const struct {
    const char* name;
    Text root;
    std::function<void(FakeMediumFiles&)> change;
    bool same;
  } cases[] = {
      {"another drive letter", u"F:", [](FakeMediumFiles&) {}, true},
      {"a share", u"\\\\server\\pakete", [](FakeMediumFiles&) {}, true},
      {"a log written beside the program", u"F:",
       [](FakeMediumFiles& files) { files.contents[u"F:\\run.log"] = "log"; }, true},
      {"another program", u"F:",
       [](FakeMediumFiles& files) { files.contents[u"F:\\KelvoInstall.exe"] = "program 1.5"; },
       false},
      {"a file more", u"F:",
       [](FakeMediumFiles& files) { files.contents[u"F:\\Setup\\data2.cab"] = "cab"; }, false},
      {"an installer's folder less", u"F:",
       [](FakeMediumFiles& files) {
         files.contents.erase(u"F:\\SqlExpressX64\\SQLEXPR_x64_DEU.exe");
         files.contents[u"F:\\Setup\\data2.cab"] = "cab";
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeMediumFiles files = MediumAt(c.root);
    c.change(files);
    // The program is named under each case's own root, so only the files differ between the cases,
    // not the place they are read from.
    EXPECT_EQ(MediumIdentity(files, c.root, c.root + u"\\KelvoInstall.exe") == saved, c.same);
  }
}

TEST(MediumIdentity, IsUnknownWhenTheProgramCannotBeRead) {
  FakeMediumFiles files = MediumAt(u"E:");
  files.contents.erase(u"E:\\KelvoInstall.exe");
  // With the program missing the identity is empty, which the first test rules out for a readable
  // medium, so an empty identity stands for unknown.
  EXPECT_TRUE(MediumIdentity(files, u"E:", u"E:\\KelvoInstall.exe").empty());
}

}  // namespace
}  // namespace kelvo::test
