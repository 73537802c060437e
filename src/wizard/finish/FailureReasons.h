#pragma once
// Why a step failed, in words of the interface language, as the finished page lists it.
#include <cstdint>

#include "platform/StringSource.h"
#include "platform/SystemError.h"
#include "wizard/run/RunPlan.h"

namespace kelvo {

// "mit dem Exit-Code 1603 beendet (Fehler)". The SQL installer's own failures send the reader to
// its summary.
Text ExitReason(std::uint32_t code, ExitCodeDialect dialect, const StringSource& strings);
// "fehlt: Setup\Setup.exe"
Text MissingReason(const PlanStep& step, const StringSource& strings);
// "konnte nicht gestartet werden: " and what stopped it.
Text NotStartedReason(const Text& why, const StringSource& strings);
// "Fehler 193 (<the system's text>)"
Text ErrorReason(const SystemError& error, const StringSource& strings);

}  // namespace kelvo
