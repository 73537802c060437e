#pragma once
// When the start reached each of its steps, for the start benchmark: the performance counter's
// low 32 bits (which the same machine's other processes read alike), answered to a message sent
// to the wizard window. Recording costs one counter read per step.
#include <windows.h>

namespace kelvo::win32 {

enum class StartStep { Main, WindowMade, PageMade, Painted, kCount };

// Keeps the first time the step is reached; later ones are not the start's.
void MarkStart(StartStep step);

// The wizard window answers it with the counter at the step in wParam; 0: not reached.
inline constexpr UINT kStartStepQuery = WM_APP + 4;
LRESULT StartMark(WPARAM step);

}  // namespace kelvo::win32
