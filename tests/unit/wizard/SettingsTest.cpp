// KelvoInstall.ini read in the encoding it was saved in, and what is not taken from it noted.
#include <gtest/gtest.h>

#include "unit/wizard/FakeServices.h"
#include "wizard/run/Settings.h"

namespace kelvo::test {
namespace {

using namespace std::string_literals;

// Builds UTF-16 bytes: first the byte order mark, then each code unit split into high and low
// bytes in the chosen order. For example, ä (0x00E4) becomes E4 00 little-endian. Callers drop the
// mark with substr(2).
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
  // Wraps the bytes as a successful read, so each test exercises decoding and parsing alone.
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
      {"UTF-16 little-endian without its mark", Utf16(file, false).substr(2)},
      {"UTF-16 big-endian without its mark", Utf16(file, true).substr(2)},
      {"ANSI (Windows-1252)", "[SqlServer]\r\nSaPassword=P\xE4ssw\xF6rt\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Settings settings = FromBytes(c.bytes);
    EXPECT_EQ(settings.saPassword, u"Pässwört");
    // A decoded file gives no notes, so no encoding guess is reported as a problem.
    EXPECT_TRUE(settings.notes.empty()) << TextToUtf8(settings.notes.front());
  }
}

TEST(SettingsEncoding, KeysSectionsCaseBlanksQuotesAndDefaults) {
  // Section and key names match regardless of case; blanks around a key and value are dropped,
  // blanks inside are kept, and surrounding quotes are removed. A line starting with ; is a
  // comment.
  const Settings settings = FromBytes(
      "; comment\n[sqlserver]\n  sapassword =  Geheim Wort  \n[Configuration]\nUser=\"Jo Doe\"\n"
      "[Log]\nFile=C:\\Logs\\kelvo.log\n[Checks]\nMinimumFreeSpaceMB=\n");
  EXPECT_EQ(settings.saPassword, u"Geheim Wort");
  EXPECT_EQ(settings.configUser, u"Jo Doe");
  // The configuration password is not in the file, so it keeps its built-in value.
  EXPECT_EQ(settings.configPassword, u"vonka");
  EXPECT_FALSE(settings.FromFile(&Settings::minimumFreeSpaceMB));  // empty keeps the built-in
  EXPECT_EQ(settings.logFile, u"C:\\Logs\\kelvo.log");
  EXPECT_TRUE(settings.notes.empty());
}

TEST(SettingsNotes, WhatIsNotTakenIsNotedWithItsLine) {
  // Each line below carries its number, which the notes must repeat.
  const Settings settings = FromBytes(
      "SaPassword=outside\n"  // 1
      "[SqlServer]\n"         // 2
      "SaPasswort=typo\n"     // 3
      "SaPassword=first\n"    // 4
      "just words\n"          // 5
      "[Extras]\n"            // 6
      "Anything=x\n"          // 7
      "[Log\n"                // 8
      "File=C:\\x.log\n");    // 9
  EXPECT_EQ(settings.saPassword, u"first");
  EXPECT_EQ(settings.logFile, u"");
  // Notes do not make the file unusable: the keys that were valid are still used.
  EXPECT_TRUE(settings.unreadable.empty());
  const std::vector<Text> expected = {
      u"KelvoInstall.ini, line 1: key \"SaPassword\" outside a section; ignored",
      u"KelvoInstall.ini, line 3: unknown key \"SaPasswort\" in [SqlServer]; ignored",
      u"KelvoInstall.ini, line 5: is no \"key=value\" line; ignored",
      u"KelvoInstall.ini, line 6: unknown section [Extras]; its keys are ignored",
      u"KelvoInstall.ini, line 8: section header without \"]\"; its keys are ignored",
      u"KelvoInstall.ini, line 9: key \"File\" outside a section; ignored",
  };
  EXPECT_EQ(settings.notes, expected);
}

// A line that may have held a password and cannot be taken as written makes the whole file
// unusable: the built-in password must never pass for the one the administrator meant.
TEST(SettingsUnreadable, ALineThatMayHoldASecretStopsWithItsNumberNeverItsValue) {
  std::string brokenUtf16 = Utf16(u"[SqlServer]\r\nSaPassword=Ge", false);
  // 0xD800 written little-endian, followed by h rather than a low surrogate, so the code units
  // cannot be decoded.
  brokenUtf16 += std::string("\x00\xD8", 2);  // an unpaired high surrogate
  brokenUtf16 += std::string("h\0", 2);
  const struct {
    const char* name;
    std::string bytes;
    Text reason;
  } cases[] = {
      {"a NUL byte in the password's line", "[SqlServer]\r\nSaPassword=Ge\0heim\r\n"s,
       u"line 2: cannot be read (control characters, a NUL byte or bytes that are no text)"},
      {"a control character", "[Configuration]\nPassword=Ge\x01heim\n",
       u"line 2: cannot be read (control characters, a NUL byte or bytes that are no text)"},
      {"broken UTF-16", brokenUtf16,
       u"line 2: cannot be read (control characters, a NUL byte or bytes that are no text)"},
      {"NUL bytes on both sides: no encoding to tell", "[SqlServer]\r\nSaPassword=G\0\0heim\0\r\n"s,
       u"line 2: cannot be read (control characters, a NUL byte or bytes that are no text)"},
      {"a key given twice", "[SqlServer]\nSaPassword=Geheim\nsapassword = Anders\n",
       u"line 3: \"sapassword\" given twice in [SqlServer]"},
      {"empty, then the real one", "[SqlServer]\nSaPassword=\nSaPassword=Geheim\n",
       u"line 2: \"SaPassword\" in [SqlServer] is empty"},
      {"an empty configuration password", "[Configuration]\nUser=Jo\nPassword=\"\"\n",
       u"line 3: \"Password\" in [Configuration] is empty"},
      {"a non-secret key given twice", "[Log]\nFile=a.log\nFile=b.log\n",
       u"line 3: \"File\" given twice in [Log]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Settings settings = FromBytes(c.bytes);
    EXPECT_EQ(settings.unreadable, c.reason);
    // The reason gives the line and key but never the value; heim and Anders come from the values
    // above.
    EXPECT_EQ(settings.unreadable.find(u"heim"), Text::npos);
    EXPECT_EQ(settings.unreadable.find(u"Anders"), Text::npos);
  }
}

// A file that is there but cannot be used must never let the built-in logins pass for it.
TEST(SettingsUnreadable, ThereButUnusableIsSaidNeverTakenForAbsent) {
  const Settings tooLarge = Settings::Load({FileReadStatus::TooLarge, {}, {}}, FakeSystem());
  // The size limit is named in bytes.
  EXPECT_EQ(tooLarge.unreadable, u"the file is larger than 1048576 bytes");
  const Settings locked =
      Settings::Load({FileReadStatus::Unreadable, {}, u"error 32: in use"}, FakeSystem());
  // For a locked or unreadable file, the read's own message becomes the reason unchanged.
  EXPECT_EQ(locked.unreadable, u"error 32: in use");
  const Settings missing = Settings::Load({FileReadStatus::Missing, {}, {}}, FakeSystem());
  // A missing file is no error: the built-in values apply without a reason or a note.
  EXPECT_TRUE(missing.unreadable.empty());
  EXPECT_TRUE(missing.notes.empty());
}

TEST(SettingsOrigin, EachSecretSaysWhetherTheFileGaveIt) {
  const Settings settings = FromBytes(
      "[SqlServer]\nSaPassword=QelBurow\n[Configuration]\nUser=Jo\n"
      "[Setup]\nQuietArguments=/S /v/qn\n");
  EXPECT_TRUE(settings.FromFile(&Settings::saPassword)) << "the same value, yet from the file";
  EXPECT_FALSE(settings.FromFile(&Settings::configPassword)) << "not given: the built-in";
  // The quiet arguments are kept with their inner blank; the passive ones, not given, stay empty.
  EXPECT_EQ(settings.setupQuietArguments, u"/S /v/qn");
  EXPECT_TRUE(settings.setupPassiveArguments.empty());
}

}  // namespace
}  // namespace kelvo::test
