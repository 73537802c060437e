// A settings file whose password line cannot be taken as written stops an unattended run before
// anything starts: the published built-in password must never reach the database server for it.
#include <gtest/gtest.h>

#include <string>

#include "e2e/run/RunFixture.h"

namespace kelvo::test {
namespace {

using namespace std::string_literals;

TEST(UnusableSettings, EachUnreadablePasswordLineEnds1603WithNothingStarted) {
  const struct {
    const char* name;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"a NUL byte in the line", "[SqlServer]\r\nSaPassword=Ta\0rn7Kappe\r\n"s,
       "line 2: cannot be read"},
      {"given twice, empty first", "[SqlServer]\r\nSaPassword=\r\nSaPassword=Tarn7Kappe\r\n",
       "line 2: \"SaPassword\" in [SqlServer] is empty"},
      {"given twice", "[SqlServer]\r\nSaPassword=Tarn7Kappe\r\nSaPassword=Tarn8Kappe\r\n",
       "line 3: \"SaPassword\" given twice in [SqlServer]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    AddInstallers(medium);
    medium.WriteFile(u"KelvoInstall.ini", c.bytes);
    SwitchedRun run(medium, u"/quiet /datadir=%M%\\Daten /log=%M%\\run.log");
    EXPECT_EQ(run.WaitForEnd(), 1603u);
    EXPECT_TRUE(run.Log().empty()) << "an installer started";
    const std::string log = ReadBytes(medium / u"run.log");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_NE(log.find("; nothing is run"), std::string::npos) << log;
    EXPECT_EQ(log.find("Kappe"), std::string::npos) << "a password in the log";
  }
}

}  // namespace
}  // namespace kelvo::test
