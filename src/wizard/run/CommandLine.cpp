#include "wizard/run/CommandLine.h"

namespace kelvo {

namespace {

bool NeedsQuotes(const Text& value) {
  return value.empty() || value.find_first_of(u" \t\"") != Text::npos;
}

// The local system account, quoted as one argument so the installer reads it whole.
constexpr TextView kServiceAccount = u"\"NT AUTHORITY\\SYSTEM\"";

}  // namespace

Text QuoteArgument(const Text& value) {
  if (!NeedsQuotes(value)) return value;
  Text quoted = u"\"";
  std::size_t backslashes = 0;
  for (const char16_t c : value) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are escapes, so each one doubles and the quote gets its own.
    quoted.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  // Trailing backslashes stand before the closing quote.
  quoted.append(backslashes * 2, u'\\');
  quoted.push_back(u'"');
  return quoted;
}

// The installer takes /UIMODE only where it shows its pages; /Q and /QS stand in its place.
namespace {

TextView DisplaySwitch(RunMode mode) {
  switch (mode) {
    case RunMode::Quiet:
      return u"/Q";
    case RunMode::Passive:
      return u"/QS";
    case RunMode::Interactive:
      break;
  }
  return u"/UIMODE=AutoAdvance";
}

}  // namespace

Text SqlServerCommandLine(const Text& databasePath, const Text& saPassword, RunMode mode) {
  Text line = u"/ACTION=INSTALL /IACCEPTSQLSERVERLICENSETERMS=True ";
  line += DisplaySwitch(mode);
  line += u" /INSTANCENAME=SQLEXPRESS /SAPWD=";
  line += QuoteArgument(saPassword);
  line += u" /TCPENABLED=1";
  for (const TextView account :
       {u"SQLSVCACCOUNT", u"AGTSVCACCOUNT", u"ASSVCACCOUNT", u"ISSVCACCOUNT", u"RSSVCACCOUNT"}) {
    line += u" /";
    line += account;
    line += u"=";
    line += kServiceAccount;
  }
  line += u" /INSTANCEDIR=";
  line += QuoteArgument(databasePath);
  line += u" /SECURITYMODE=SQL /ADDCURRENTUSERASSQLADMIN=True";
  line += u" /FEATURES=SQL,SQLEngine,Tools,SSMS";
  return line;
}

std::size_t CommandLineLength(const Text& program, const Text& parameters) {
  // The shell always quotes the program: "<program>" <parameters>
  return program.size() + 2 + (parameters.empty() ? 0 : 1 + parameters.size());
}

Text ConfigurationCommandLine(const Text& user, const Text& password) {
  return Concat({u"/U=", QuoteArgument(user), u" /P=", QuoteArgument(password)});
}

}  // namespace kelvo
