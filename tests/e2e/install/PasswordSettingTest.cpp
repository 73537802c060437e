// The database administrator's password from KelvoInstall.ini: shown on the start page and
// handed to the SQL installer intact.
#include <gtest/gtest.h>

#include "support/InstallRoute.h"

namespace kelvo::test {
namespace {

TEST(PasswordSetting, TheHintShowsAndTheInstallerGetsThePasswordInUse) {
  const struct {
    const char* name;
    const char* ini;  // empty: no settings file
    Text password;
    Text onCommandLine;
  } cases[] = {
      {"no settings file", "", u"QelBurow", u"QelBurow"},
      {"a plain password", "[SqlServer]\r\nSaPassword=Tarn7Kappe\r\n", u"Tarn7Kappe",
       u"Tarn7Kappe"},
      {"blanks are quoted", "[SqlServer]\r\nSaPassword=Geheim Wort\r\n", u"Geheim Wort",
       u"\"Geheim Wort\""},
      {"a quote and a closing backslash cannot add switches",
       "[SqlServer]\r\nSaPassword=x\" /Q /SAPWD=\\\r\n", u"x\" /Q /SAPWD=\\",
       u"\"x\\\" /Q /SAPWD=\\\\\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    if (*c.ini != '\0') medium.WriteFile(u"KelvoInstall.ini", c.ini);
    medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
    medium.AddFolder(u"Daten");
    InstallRun run(medium);

    // In every language the hint names the password that is used.
    for (const auto* language : {u"ENG", u"DEU"}) {
      run.Wizard().PickLanguage(language);
      run.ToStartPage({.programFiles = false, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
      EXPECT_NE(run.Wizard().TextOf(id::kLabel9).find(u"\"" + c.password + u"\""), Text::npos)
          << TextToUtf8(language) << ": " << TextToUtf8(run.Wizard().TextOf(id::kLabel9));
      if (Text(language) == u"DEU") break;
      // Back to the welcome page for the next language.
      run.Wizard().Click(id::kBack4);
      run.Wizard().Click(id::kBack3);
      run.Wizard().Click(id::kNoProgramFiles);  // ticked again on the way forward
      run.Wizard().Click(id::kBack2);
    }
    EXPECT_TRUE(run.Install().empty());

    const auto log = run.Log();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_NE(log[0].commandLine.find(u" /SAPWD=" + c.onCommandLine + u" /TCPENABLED=1 "),
              Text::npos)
        << TextToUtf8(log[0].commandLine);
    const auto parameters = log[0].Parameters();
    ASSERT_GE(parameters.size(), 6U);
    EXPECT_EQ(parameters[4], u"/SAPWD=" + c.password);
    EXPECT_EQ(parameters[5], u"/TCPENABLED=1");
  }
}

// The settings file in each editor's encoding gives the installer the password that was typed.
TEST(PasswordSetting, EachEncodingOfTheSettingsFileGivesTheTypedPassword) {
  const std::string utf8 = "[SqlServer]\r\nSaPassword=P\xC3\xA4sswort \xC3\xB6\r\n";
  std::string utf16 = "\xFF\xFE";
  for (const char16_t c : Utf8ToText(utf8)) {
    utf16.push_back(static_cast<char>(c & 0xFF));
    utf16.push_back(static_cast<char>(c >> 8));
  }
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-8 without a mark, as Notepad saves it", utf8},
      {"UTF-16 with its mark (Notepad's \"Unicode\")", utf16},
      {"UTF-16 without its mark", utf16.substr(2)},
      {"ANSI code page 1252", "[SqlServer]\r\nSaPassword=P\xE4sswort \xF6\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medium medium;
    medium.WriteFile(u"KelvoInstall.ini", c.bytes);
    medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
    medium.AddFolder(u"Daten");
    InstallRun run(medium);
    run.ToStartPage({.programFiles = false, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
    EXPECT_TRUE(run.Install().empty());
    const auto log = run.Log();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0].Parameters()[4], u"/SAPWD=Pässwort ö");
  }
}

}  // namespace
}  // namespace kelvo::test
