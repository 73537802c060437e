// Settings from KelvoInstall.ini through the system's profile functions.
#include <gtest/gtest.h>

#include "PlatformFixtures.h"
#include "win32/Handles.h"
#include "win32/platform/IniSettingsSource.h"
#include "win32/platform/ProgramFolder.h"

namespace kelvo::win32 {
namespace {

// Each case pairs a source with a section and key; nullopt marks a missing file, section or key,
// while an empty text marks a key present with no value, so Read must tell these apart.
TEST(IniSettingsSourceTest, TellsMissingFromEmptyAndKeepsEveryCharacter) {
  test::TempFolder temp;
  // 700 non-ASCII characters: the value must come back whole and unchanged however Read sizes its
  // buffer.
  const Text longValue(700, u'ß');
  test::WriteUtf16File(temp / u"KelvoInstall.ini",
                       u"[SqlServer]\r\nSaPassword=\r\n"
                       u"[Configuration]\r\nUser=Jürgen Größe\r\n"
                       u"Password=" +
                           longValue + u"\r\n");
  const IniSettingsSource present(temp / u"KelvoInstall.ini");
  // This file never exists; building the source must still succeed, and each Read on it gives
  // nullopt.
  const IniSettingsSource absent(temp / u"Missing.ini");
  struct Case {
    const IniSettingsSource& source;
    Text section;
    Text key;
    std::optional<Text> expected;
  };
  const Case cases[] = {
      {absent, u"SqlServer", u"SaPassword", std::nullopt},
      {present, u"Missing", u"SaPassword", std::nullopt},
      {present, u"SqlServer", u"Missing", std::nullopt},
      {present, u"SqlServer", u"SaPassword", u""},
      {present, u"Configuration", u"User", u"Jürgen Größe"},
      {present, u"configuration", u"user", u"Jürgen Größe"},
      {present, u"Configuration", u"Password", longValue},
  };
  for (const auto& c : cases) {
    // Names the failing case as section/key in the test output.
    SCOPED_TRACE(TextToUtf8(c.section + u"/" + c.key));
    EXPECT_EQ(c.source.Read(c.section, c.key), c.expected);
  }
}

// The current directory moves into the temp folder, so a lookup relative to it would land there;
// the expected path is the running program's folder, cut at its last backslash, plus the file
// name.
TEST(IniSettingsSourceTest, LiesBesideTheProgramNotInTheCurrentDirectory) {
  test::TempFolder temp;
  test::ScopedCurrentDirectory elsewhere(temp.path());
  wchar_t program[MAX_PATH];
  // GetModuleFileNameW returns the count of characters copied, which FromWide takes as the length.
  const Text file = FromWide(program, ::GetModuleFileNameW(nullptr, program, MAX_PATH));
  EXPECT_EQ(IniSettingsSource::BesideProgram().path(),
            file.substr(0, file.find_last_of(u'\\')) + u"\\KelvoInstall.ini");
}

}  // namespace
}  // namespace kelvo::win32
