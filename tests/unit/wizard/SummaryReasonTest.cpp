// The SQL installer's summary, read for the one line that says why it failed.
#include <gtest/gtest.h>

#include <string>

#include "platform/SetupSummaries.h"
#include "wizard/finish/SummaryReason.h"

namespace kelvo::test {
namespace {

// Shaped like the installer's Summary.txt: an overall summary, the machine, the features.
std::string Summary(const std::string& overall, const std::string& featureLines) {
  return "Overall summary:\r\n" + overall +
         "  Exit code (Decimal):           -2068119551\r\n"
         "  Start time:                    2026-03-07 09:05:12\r\n"
         "  End time:                      2026-03-07 09:09:48\r\n"
         "  Requested action:              Install\r\n"
         "\r\n"
         "Machine Properties:\r\n"
         "  Machine name:                  KELVO-PC\r\n"
         "  Machine processor count:       4\r\n"
         "  OS version:                    Microsoft Windows 10 Pro (10.0.19045)\r\n"
         "\r\n"
         "Feature:                        Database Engine Services\r\n"
         "  Status:                        Failed\r\n"
         "  Reason for failure:            An error occurred during the setup process of the "
         "feature.\r\n" +
         featureLines +
         "  Error help link:               https://go.microsoft.com/fwlink?LinkId=20476\r\n"
         "\r\n"
         "Rules with failures or warnings:\r\n"
         "\r\n"
         "Rules report file:               C:\\Program Files\\Microsoft SQL Server\\160\\Setup "
         "Bootstrap\\Log\\20260307_090512\\SystemConfigurationCheck_Report.htm\r\n";
}

const std::string kFinal = "  Final result:                  Failed: see details below\r\n";
const std::string kExit =
    "  Exit message:                  The instance name SQLEXPRESS is already in use.\r\n";
const std::string kErrors =
    "  Component error code:          0x851A001A\r\n"
    "  Error description:             Wait on the Database Engine recovery handle failed.\r\n"
    "  Error description:             A second description is not the first.\r\n";

std::optional<Text> Reason(const std::string& whole) {
  const SummaryParts parts = PartsToRead(whole.size());
  const std::string_view bytes = whole;
  return SummaryReason(bytes.substr(0, static_cast<std::size_t>(parts.headLength)),
                       bytes.substr(static_cast<std::size_t>(parts.tailOffset),
                                    static_cast<std::size_t>(parts.tailLength)));
}

// UTF-16 little endian with its mark, as the installer may write it.
std::string Utf16(const std::string& utf8) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : Utf8ToText(utf8)) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

TEST(SummaryReason, TheExitMessageElseTheFirstErrorDescriptionElseTheFinalResult) {
  const struct {
    const char* name;
    std::string bytes;
    std::optional<Text> reason;
  } cases[] = {
      {"exit message", Summary(kFinal + kExit, kErrors),
       u"The instance name SQLEXPRESS is already in use."},
      {"error description", Summary(kFinal, kErrors),
       u"Wait on the Database Engine recovery handle failed."},
      {"final result", Summary(kFinal, ""), u"Failed: see details below"},
      {"an empty exit message does not count",
       Summary(kFinal + "  Exit message:                  \r\n", kErrors),
       u"Wait on the Database Engine recovery handle failed."},
      {"with the UTF-8 mark and line feeds alone", "\xEF\xBB\xBFOverall summary:\n" + kExit,
       u"The instance name SQLEXPRESS is already in use."},
      {"UTF-16 with its mark", Utf16(Summary(kFinal + kExit, kErrors)),
       u"The instance name SQLEXPRESS is already in use."},
      {"none of them", Summary("", ""), std::nullopt},
      {"an empty file", "", std::nullopt},
      {"not a summary at all", std::string("\x00\x01\x02\xFF\xFE\x80", 6), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Reason(c.bytes), c.reason);
  }
}

// A summary cut off while it was written keeps only its complete lines.
TEST(SummaryReason, ALineCutOffIsNotTaken) {
  const std::string whole = Summary(kFinal + kExit, kErrors);
  const std::size_t exitLine = whole.find("The instance name");
  const std::string cutInExitMessage = whole.substr(0, exitLine + 10);
  EXPECT_EQ(Reason(cutInExitMessage), u"Failed: see details below");
  // Inside a character of several bytes, of the UTF-8 and of the UTF-16 form.
  EXPECT_EQ(Reason(kFinal + "  Exit message:   Fehler bei \xC3"), u"Failed: see details below");
  const std::string utf16 = Utf16(kFinal +
                                  "  Exit message:   Gr\xC3\xBC\xC3\x9F"
                                  "e\r\n");
  EXPECT_EQ(Reason(utf16.substr(0, utf16.size() - 3)), u"Failed: see details below");
  EXPECT_EQ(Reason(utf16), u"Grüße");
}

TEST(SummaryReason, ALongLineIsCutToOneLineOfBoundedLength) {
  const std::string message(1000, 'x');
  const auto reason = Reason("  Exit message: " + message + "\tend\r\n");
  ASSERT_TRUE(reason.has_value());
  EXPECT_EQ(reason->size(), kSummaryReasonLength + 1);
  EXPECT_EQ(reason->back(), u'…');
  EXPECT_EQ(Reason("  Exit message: a\tb\x01"
                   "c\r\n"),
            u"a b c");
}

// At least `bytes` of the installer's ordinary lines.
std::string Lines(std::size_t bytes) {
  const std::string filler = "(01) 2026-03-07 09:06:01 Slp: Sco: Attempting to read a value\r\n";
  std::string lines;
  lines.reserve(bytes + filler.size());
  while (lines.size() < bytes) lines += filler;
  return lines;
}

// A huge summary is read at its start and its end only: what lies between is never looked at.
// The smallest summary with such a middle is the head's 1 MiB, a line, and the tail's 64 KiB:
// about 1.1 MB. A larger one shows nothing more, as only the two parts are ever read.
TEST(SummaryReason, AHugeSummaryIsReadAtItsStartAndEnd) {
  const std::string head = Lines(kSummaryHeadBytes);
  const std::string tail = Lines(kSummaryTailBytes);
  const std::string middleReason = "  Error description: in the middle\r\n";
  const std::string tailReason = "  Error description: at the end\r\n";

  EXPECT_EQ(Reason(Summary(kFinal + kExit, "") + head + tail + tailReason),
            u"The instance name SQLEXPRESS is already in use.");
  EXPECT_EQ(Reason(head + tail + tailReason + Lines(1)), u"at the end");
  EXPECT_EQ(Reason(head + middleReason + tail), std::nullopt);
  // Over the head's size in UTF-16, with the reason past it.
  EXPECT_EQ(Reason(Utf16(Lines(kSummaryHeadBytes / 2) + tailReason)), u"at the end");
}

TEST(SummaryReason, ThePartsReadAreBoundedAndTheEndStartsEven) {
  EXPECT_EQ(PartsToRead(100).headLength, 100u);
  EXPECT_EQ(PartsToRead(100).tailLength, 0u);
  EXPECT_EQ(PartsToRead(kSummaryHeadBytes).tailLength, 0u);
  for (const std::uint64_t size : {kSummaryHeadBytes + 1, kSummaryHeadBytes + kSummaryTailBytes + 7,
                                   std::uint64_t{50} << 20, (std::uint64_t{50} << 20) + 1}) {
    SCOPED_TRACE(size);
    const SummaryParts parts = PartsToRead(size);
    EXPECT_EQ(parts.headLength, kSummaryHeadBytes);
    EXPECT_GE(parts.tailOffset, kSummaryHeadBytes);
    EXPECT_EQ(parts.tailOffset % 2, 0u);
    EXPECT_EQ(parts.tailOffset + parts.tailLength, size);
    EXPECT_LE(parts.tailLength, kSummaryTailBytes);
    EXPECT_GE(parts.tailLength + 1, std::min(kSummaryTailBytes, size - kSummaryHeadBytes));
  }
}

}  // namespace
}  // namespace kelvo::test
