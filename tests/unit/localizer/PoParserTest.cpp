/*
 * Checks ParsePo and PoField. Valid inputs must yield exactly one entry with context, msgid,
 * msgstr and fuzzy flag. Malformed inputs must yield no entries and an error naming a line and a
 * reason. Further cases cover UTF-16 files with a byte-order mark, a length limit per text, and
 * texts written by PoField that must read back unchanged.
 */
#include <gtest/gtest.h>

#include "localizer/PoParser.h"
#include "localizer/PoWriter.h"

namespace kelvo {
namespace {

struct ValidCase {
  const char* name;
  std::string_view input;
  // std::nullopt means the entry had no msgctxt, which differs from an empty context.
  std::optional<std::string> context;
  Text msgid;
  Text msgstr;
  bool fuzzy;
};

// A header entry with an empty msgid, which HeaderIsNoEntry shows is not returned as an entry.
constexpr std::string_view kHeader =
    "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

class PoParserValid : public testing::TestWithParam<ValidCase> {};

TEST_P(PoParserValid, YieldsTheEntry) {
  const auto& c = GetParam();
  const auto result = ParsePo(c.input);
  // error->line and error->what in the message are read only after the assertion has failed, so
  // the error exists then.
  ASSERT_FALSE(result.error) << result.error->line << ": " << result.error->what;
  ASSERT_EQ(result.entries.size(), 1u);
  const auto& entry = result.entries.front();
  EXPECT_EQ(entry.context, c.context);
  EXPECT_EQ(entry.msgid, c.msgid);
  EXPECT_EQ(entry.msgstr, c.msgstr);
  EXPECT_EQ(entry.fuzzy, c.fuzzy);
}

// In Escapes, "\\101" is octal for 'A' and "\\x42" is hex for 'B'. The byte escapes "\\303\\274"
// and "\\xC3\\xA4" are joined as UTF-8 into "ü" and "ä". In MultiLineStrings, adjacent strings
// concatenate, so the context "a" "b" becomes "ab".
INSTANTIATE_TEST_SUITE_P(
    Syntax, PoParserValid,
    testing::Values(
        ValidCase{"Plain", "msgctxt \"a.b\"\nmsgid \"x\"\nmsgstr \"y\"\n", "a.b", u"x", u"y",
                  false},
        ValidCase{"HeaderIsNoEntry",
                  "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=utf-8\\n\"\n\n"
                  "msgctxt \"1\"\nmsgid \"x\"\nmsgstr \"y\"\n",
                  "1", u"x", u"y", false},
        ValidCase{
            "MultiLineStrings",
            "msgctxt \"a\"\n\"b\"\nmsgid \"\"\n\"one\\r\\n\"\n  \"two\"\nmsgstr \"\"\n\"3\"\n",
            "ab", u"one\r\ntwo", u"3", false},
        ValidCase{"Escapes",
                  "msgctxt \"e\"\nmsgid \"\\\"\\\\\\t\\a\\b\\f\\v\\'\\?\"\n"
                  "msgstr \"\\101\\x42\\303\\274\\xC3\\xA4\"\n",
                  "e", u"\"\\\t\a\b\f\v'?", u"ABüä", false},
        ValidCase{"FuzzyFlagAmongOthers",
                  "# translator\n#: file.c:1\n#, c-format, fuzzy\nmsgctxt \"f\"\nmsgid \"x\"\n"
                  "msgstr \"y\"\n",
                  "f", u"x", u"y", true},
        ValidCase{"FlagOfPreviousEntryNotInherited",
                  "#, fuzzy\nmsgid \"\"\nmsgstr \"\"\n\nmsgctxt \"n\"\nmsgid \"x\"\nmsgstr \"y\"\n",
                  "n", u"x", u"y", false},
        ValidCase{"WindowsLineEndsBomAndIndent",
                  "\xEF\xBB\xBFmsgctxt \"w\"\r\n\tmsgid  \"x\" \r\nmsgstr \"y\"\r\n", "w", u"x",
                  u"y", false},
        ValidCase{"ObsoleteEntriesIgnored",
                  "msgctxt \"o\"\nmsgid \"x\"\nmsgstr \"y\"\n\n#~ msgctxt \"old\"\n#~ msgid \"z\"\n"
                  "#~ msgstr \"w\"\n",
                  "o", u"x", u"y", false},
        ValidCase{"PluralTakesFirstForm",
                  "msgctxt \"p\"\nmsgid \"one\"\nmsgid_plural \"many\"\nmsgstr[0] \"eins\"\n"
                  "msgstr[1] \"viele\"\n",
                  "p", u"one", u"eins", false},
        ValidCase{"NoContext", "msgid \"x\"\nmsgstr \"y\"", std::nullopt, u"x", u"y", false},
        ValidCase{"NoFinalLineEnd", "msgctxt \"c\"\nmsgid \"x\"\nmsgstr \"y\"", "c", u"x", u"y",
                  false}),
    [](const auto& test) { return std::string(test.param.name); });

struct ErrorCase {
  const char* name;
  std::string_view input;
  int line;
  std::string_view what;
};

class PoParserError : public testing::TestWithParam<ErrorCase> {};

// what is matched by substring, so a row names only a distinctive word of the reason.
TEST_P(PoParserError, ReportsLineAndReasonAndNoEntries) {
  const auto& c = GetParam();
  const auto result = ParsePo(c.input);
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->line, c.line);
  EXPECT_NE(result.error->what.find(c.what), std::string::npos) << result.error->what;
  EXPECT_TRUE(result.entries.empty());
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Malformed, PoParserError,
    testing::Values(
        ErrorCase{"Empty", "", 1, "empty"}, ErrorCase{"OnlyBlank", "\n  \r\n\n", 1, "empty"},
        ErrorCase{"OnlyHeader", "msgid \"\"\nmsgstr \"\"\n", 1, "no entries"},
        ErrorCase{"Unterminated", "msgctxt \"a\"\nmsgid \"x\nmsgstr \"y\"\n", 2, "not terminated"},
        ErrorCase{"TruncatedAfterMsgid",
                  "msgctxt \"a\"\nmsgid \"x\"\nmsgstr \"y\"\n\n"
                  "msgctxt \"b\"\nmsgid \"x\"\n",
                  5, "without msgstr"},
        ErrorCase{"TruncatedInEscape", "msgctxt \"a\"\nmsgid \"x\\", 2, "not terminated"},
        ErrorCase{"InvalidUtf8", "msgctxt \"a\"\nmsgid \"x\"\nmsgstr \"\xC3\x28\"\n", 3, "UTF-8"},
        ErrorCase{"InvalidUtf8ByEscape", "msgctxt \"a\"\nmsgid \"x\"\nmsgstr \"\\xFF\"\n", 1,
                  "UTF-8"},
        ErrorCase{"Latin1Header",
                  "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n"
                  "msgctxt \"a\"\nmsgid \"x\"\nmsgstr \"y\"\n",
                  1, "ISO-8859-1"},
        ErrorCase{"NulByte", "msgctxt \"a\"\nmsgid \"x\0\"\nmsgstr \"y\"\n"sv, 2, "NUL"},
        ErrorCase{"NulEscape", "msgctxt \"a\"\nmsgid \"x\"\nmsgstr \"\\0\"\n", 3, "NUL"},
        ErrorCase{"UnknownEscape", "msgctxt \"a\"\nmsgid \"\\q\"\nmsgstr \"y\"\n", 2, "escape"},
        ErrorCase{"UnknownKeyword", "msgctxt \"a\"\nmsgid \"x\"\nmsgtxt \"y\"\n", 3, "keyword"},
        ErrorCase{"StrayText", "msgctxt \"a\"\nmsgid \"x\"\nmsgstr \"y\" z\n", 3, "after"},
        ErrorCase{"StringOutsideEntry", "\"x\"\n", 1, "outside"},
        ErrorCase{"MsgstrWithoutMsgid", "msgctxt \"a\"\nmsgstr \"y\"\n", 2, "msgstr"},
        ErrorCase{"SecondMsgid", "msgctxt \"a\"\nmsgid \"x\"\nmsgid \"y\"\n", 3, "msgstr"},
        ErrorCase{"CommentInsideEntry", "msgctxt \"a\"\n# note\nmsgid \"x\"\nmsgstr \"y\"\n", 2,
                  "comment"},
        ErrorCase{"RepeatedContext",
                  "msgctxt \"a\"\nmsgid \"x\"\nmsgstr \"y\"\n"
                  "msgctxt \"a\"\nmsgid \"z\"\nmsgstr \"w\"\n",
                  4, "repeated"},
        ErrorCase{"PluralFormsWithoutPlural", "msgctxt \"a\"\nmsgid \"x\"\nmsgstr[0] \"y\"\n", 3,
                  "msgid_plural"}),
    [](const auto& test) { return std::string(test.param.name); });

// An editor's "Unicode" (UTF-16 with its mark) reads as the same entries, lines included; a text
// too long to draw at once is refused naming its entry's line.
TEST(PoEncodings, Utf16IsReadAsSuchAndOverlongTextsAreRefused) {
  // Holds non-ASCII letters and a character outside the BMP, which takes two code units.
  const Text text = u"# Übersetzung\nmsgctxt \"a\"\nmsgid \"Größe\"\nmsgstr \"Size 😀\"\n";
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Writes each UTF-16 code unit as two bytes after the mark, with the high byte first only for
    // big-endian.
    for (const char16_t c : text) {
      const char high = static_cast<char>(c >> 8);
      const char low = static_cast<char>(c & 0xFF);
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    const auto read = ParsePo(bytes);
    ASSERT_FALSE(read.error) << read.error->what;
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].msgid, u"Größe");
    EXPECT_EQ(read.entries[0].msgstr, u"Size 😀");
    EXPECT_EQ(read.entries[0].line, 2);

    // An odd byte count cannot be UTF-16, and the expected message mentions both UTF-16 and UTF-8.
    const auto broken = ParsePo(bytes + "\x41");  // an odd last byte
    ASSERT_TRUE(broken.error);
    EXPECT_NE(broken.error->what.find("UTF-16"), std::string::npos);
    EXPECT_NE(broken.error->what.find("UTF-8"), std::string::npos);
  }

  const std::string entry = "msgctxt \"b\"\nmsgid \"x\"\nmsgstr \"";
  const std::string head = "msgctxt \"a\"\nmsgid \"x\"\nmsgstr \"y\"\n\n";
  EXPECT_FALSE(ParsePo(head + entry + std::string(64 * 1024, 'w') + "\"\n").error);
  const auto overlong = ParsePo(head + entry + std::string(64 * 1024 + 1, 'w') + "\"\n");
  ASSERT_TRUE(overlong.error);
  EXPECT_EQ(overlong.error->line, 5);
  EXPECT_NE(overlong.error->what.find("longer than 65536"), std::string::npos);
}

// What the generator writes, the run time reads back unchanged.
TEST(PoRoundTrip, WrittenTextsReadBackExactly) {
  // These include an empty text, quotes, backslashes, CR LF, blank lines, control characters, and
  // characters inside and outside the BMP.
  const Text texts[] = {
      u"",
      u"Beenden",
      u"<b>Hinweis:</b><BR>\r\nDer \"Sys-Admin\" in c:\\Programme\\Brenholt\r\n",
      u"a\n\nb\n",
      u"tab\there, bell\a, ©, 𝄞 and 中",
      u"ends with line feed\n",
  };
  for (const auto& text : texts) {
    // Each PoField call writes one keyword with its quoted, escaped text. Putting the same text
    // into msgid and msgstr checks both fields.
    const std::string file = std::string(kHeader) + PoField("msgctxt", u"k") +
                             PoField("msgid", text) + PoField("msgstr", text);
    const auto result = ParsePo(file);
    ASSERT_FALSE(result.error) << file << "\n" << result.error->line << result.error->what;
    ASSERT_EQ(result.entries.size(), 1u);
    EXPECT_EQ(result.entries[0].msgid, text) << file;
    EXPECT_EQ(result.entries[0].msgstr, text) << file;
  }
}

}  // namespace
}  // namespace kelvo
