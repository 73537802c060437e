// KelvoInstall.ini read in the encoding it was saved in, and what is not taken from it noted.
#include <gtest/gtest.h>

#include "unit/wizard/FakeServices.h"
#include "wizard/Settings.h"

namespace kelvo::test {
namespace {

std::string Utf16(TextView text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t c : text) {
    const char high = static_cast<char>(c >> 8);
    const char low = static_cast<char>(c & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

Settings FromBytes(std::string bytes) {
  return Settings::Load({FileReadStatus::Ok, std::move(bytes), {}}, FakeSystem());
}

TEST(SettingsEncoding, EachEditorsEncodingGivesTheTypedPassword) {
  const Text file = u"[SqlServer]\r\nSaPassword=Pässwört\r\n";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + TextToUtf8(file)},
      {"UTF-8 without a mark", TextToUtf8(file)},
      {"UTF-16 little-endian", Utf16(file, false)},
      {"UTF-16 big-endian", Utf16(file, true)},
      {"ANSI (Windows-1252)", "[SqlServer]\r\nSaPassword=P\xE4ssw\xF6rt\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Settings settings = FromBytes(c.bytes);
    EXPECT_EQ(settings.saPassword, u"Pässwört");
    EXPECT_TRUE(settings.notes.empty()) << TextToUtf8(settings.notes.front());
  }
}

TEST(SettingsEncoding, KeysSectionsCaseBlanksQuotesAndDefaults) {
  const Settings settings = FromBytes(
      "; comment\n[sqlserver]\n  sapassword =  Geheim Wort  \n[Configuration]\nUser=\"Jo Doe\"\n"
      "Password=\n[Log]\nFile=C:\\Logs\\kelvo.log\n");
  EXPECT_EQ(settings.saPassword, u"Geheim Wort");
  EXPECT_EQ(settings.configUser, u"Jo Doe");
  EXPECT_EQ(settings.configPassword, u"vonka");  // empty keeps the built-in value
  EXPECT_EQ(settings.logFile, u"C:\\Logs\\kelvo.log");
  EXPECT_TRUE(settings.notes.empty());
}

TEST(SettingsNotes, WhatIsNotTakenIsNotedWithItsLine) {
  const Settings settings = FromBytes(
      "SaPassword=outside\n"  // 1
      "[SqlServer]\n"         // 2
      "SaPasswort=typo\n"     // 3
      "SaPassword=first\n"    // 4
      "SaPassword=second\n"   // 5
      "just words\n"          // 6
      "[Extras]\n"            // 7
      "Anything=x\n"          // 8
      "[Log\n"                // 9
      "File=C:\\x.log\n"      // 10
      "[Configuration]\n"     // 11
      "Password=a\x01"
      "b\n");  // 12
  EXPECT_EQ(settings.saPassword, u"first");
  EXPECT_EQ(settings.logFile, u"");
  EXPECT_EQ(settings.configPassword, u"vonka");
  const std::vector<Text> expected = {
      u"KelvoInstall.ini, line 1: key \"SaPassword\" outside a section; ignored",
      u"KelvoInstall.ini, line 3: unknown key \"SaPasswort\" in [SqlServer]; ignored",
      u"KelvoInstall.ini, line 5: \"SaPassword\" repeated in [SqlServer]; the first value is used",
      u"KelvoInstall.ini, line 6: is no \"key=value\" line; ignored",
      u"KelvoInstall.ini, line 7: unknown section [Extras]; its keys are ignored",
      u"KelvoInstall.ini, line 9: section header without \"]\"; its keys are ignored",
      u"KelvoInstall.ini, line 10: key \"File\" outside a section; ignored",
      u"KelvoInstall.ini, line 12: cannot be read (control characters or bytes that are no "
      u"text); ignored",
  };
  EXPECT_EQ(settings.notes, expected);
}

TEST(SettingsNotes, BrokenUtf16AndOversizedFilesAreNotedNotUsed) {
  std::string broken = Utf16(u"[SqlServer]\r\nSaPassword=ab", false);
  broken += std::string("\x00\xD8", 2);  // an unpaired high surrogate
  broken.push_back('\x41');              // and an odd last byte
  const Settings fromBroken = FromBytes(broken);
  EXPECT_EQ(fromBroken.saPassword, u"QelBurow");
  ASSERT_EQ(fromBroken.notes.size(), 1u);
  EXPECT_NE(fromBroken.notes[0].find(u"line 2: cannot be read"), Text::npos);
}

// A file that is there but cannot be used must never let the built-in logins pass for it.
TEST(SettingsUnreadable, ThereButUnusableIsSaidNeverTakenForAbsent) {
  const Settings tooLarge = Settings::Load({FileReadStatus::TooLarge, {}, {}}, FakeSystem());
  EXPECT_EQ(tooLarge.unreadable, u"the file is larger than 1048576 bytes");
  const Settings locked =
      Settings::Load({FileReadStatus::Unreadable, {}, u"error 32: in use"}, FakeSystem());
  EXPECT_EQ(locked.unreadable, u"error 32: in use");
  const Settings missing = Settings::Load({FileReadStatus::Missing, {}, {}}, FakeSystem());
  EXPECT_TRUE(missing.unreadable.empty());
  EXPECT_TRUE(missing.notes.empty());
}

TEST(SettingsOrigin, EachSecretSaysWhetherTheFileGaveIt) {
  const Settings settings = FromBytes(
      "[SqlServer]\nSaPassword=QelBurow\n[Configuration]\nPassword=\n"
      "[Setup]\nQuietArguments=/S /v/qn\n");
  EXPECT_TRUE(settings.FromFile(&Settings::saPassword)) << "the same value, yet from the file";
  EXPECT_FALSE(settings.FromFile(&Settings::configPassword)) << "an empty value keeps the built-in";
  EXPECT_EQ(settings.setupQuietArguments, u"/S /v/qn");
  EXPECT_TRUE(settings.setupPassiveArguments.empty());
}

}  // namespace
}  // namespace kelvo::test
