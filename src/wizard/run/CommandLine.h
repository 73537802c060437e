#pragma once
// Command lines of the programs the wizard starts. Values from outside (the database directory,
// the settings) are quoted so that the started program's argv holds them exactly.
#include "platform/Text.h"
#include "wizard/run/Switches.h"

namespace kelvo {

// The value as CommandLineToArgvW reads it back: unchanged unless it is empty or holds a blank,
// a tab or a double quote; then enclosed in quotes, with backslashes doubled where they stand
// before a quote or at the end and each quote escaped. Works also after a "/KEY=" prefix.
Text QuoteArgument(const Text& value);

// The command line of the SQL Server Express installer. It asks nothing in any mode; the mode
// decides what it shows: its pages passing by themselves (/UIMODE=AutoAdvance), only its progress
// (/QS) or nothing (/Q).
Text SqlServerCommandLine(const Text& databasePath, const Text& saPassword, RunMode mode);

// The longest command line the system starts (32,767 characters with the closing NUL).
inline constexpr std::size_t kMaxCommandLineLength = 32766;

// The length of the command line that starts `program` (quoted) with `parameters`.
std::size_t CommandLineLength(const Text& program, const Text& parameters);

// The login of the configuration program: "/U=<user> /P=<password>".
Text ConfigurationCommandLine(const Text& user, const Text& password);

}  // namespace kelvo
