#pragma once
// The wizard's own answers in its task dialogs, beside the common buttons' ids (1 to 11). Each id
// is one answer to one question, so that the code that asks, the code that acts on the answer
// and the tests that give it all read the same name.
namespace kelvo::task_button {

// The checks' findings before the database server's installation.
inline constexpr int kFindingsBack = 101;
inline constexpr int kFindingsGoOn = 102;
inline constexpr int kFindingsRestart = 103;

// A step's request for a restart while steps remain.
inline constexpr int kRestartNow = 111;
inline constexpr int kGoOnWithoutRestart = 112;
inline constexpr int kStopForRestart = 113;

}  // namespace kelvo::task_button
