/*
 * Decides whether a file a switch or setting names may be written. The "\\?\" prefix is stripped
 * from the path and the medium, device paths are refused first, then any path at or under the
 * medium folder, all compared in ASCII upper case. OutputTargetRefusal resolves both paths through
 * the FileSystem before checking and turns a problem into an English reason.
 */
#include "wizard/run/OutputTarget.h"

namespace kelvo {

namespace {

constexpr TextView kLongPrefix = u"\\\\?\\";

// The path without the "\\?\" that lifts the length limit: "\\?\C:\x" is "C:\x",
// "\\?\UNC\server\share" is "\\server\share". Other "\\?\" names (GLOBALROOT) stay as they are.
Text WithoutLongPrefix(TextView path) {
  if (!path.starts_with(kLongPrefix)) return Text(path);
  const TextView rest = path.substr(kLongPrefix.size());
  if (AsciiUpper(rest.substr(0, 4)) == u"UNC\\") return Concat({u"\\\\", rest.substr(4)});
  if (rest.size() >= 2 && rest[1] == u':') return Text(rest);
  // Kept with their prefix, such names reach IsDevice, which counts every "\\?\" path as a device.
  return Text(path);
}

// The DOS device names, which the system takes for a device in any folder and with any
// extension ("C:\Temp\NUL.txt").
bool ReservedDeviceName(TextView name) {
  // Only the part before the first dot counts, with trailing blanks and colons dropped: "nul .txt"
  // and "COM1:" both match.
  TextView base = name.substr(0, name.find(u'.'));
  while (!base.empty() && (base.back() == u' ' || base.back() == u':')) base.remove_suffix(1);
  const Text upper = AsciiUpper(base);
  if (upper == u"CON" || upper == u"PRN" || upper == u"AUX" || upper == u"NUL" ||
      upper == u"CONIN$" || upper == u"CONOUT$") {
    return true;
  }
  // Any single digit counts, COM0 and LPT0 included.
  return upper.size() == 4 && (upper.starts_with(u"COM") || upper.starts_with(u"LPT")) &&
         upper[3] >= u'0' && upper[3] <= u'9';
}

bool IsDevice(TextView path) {
  if (path.starts_with(u"\\\\.\\") || path.starts_with(kLongPrefix)) return true;
  const auto slash = path.find_last_of(u"\\/");
  return ReservedDeviceName(slash == TextView::npos ? path : path.substr(slash + 1));
}

bool LiesIn(TextView path, TextView folder) {
  Text prefix = AsciiUpper(folder);
  while (!prefix.empty() && prefix.back() == u'\\') prefix.pop_back();
  if (prefix.empty()) return false;
  const Text upper = AsciiUpper(path);
  // The added backslash keeps "C:\Media2\log" from counting as inside "C:\Media".
  return upper == prefix || upper.starts_with(prefix + u"\\");
}

}  // namespace

OutputTargetProblem CheckOutputTarget(TextView full, TextView medium) {
  const Text path = WithoutLongPrefix(full);
  if (IsDevice(path)) return OutputTargetProblem::Device;
  if (LiesIn(path, WithoutLongPrefix(medium))) return OutputTargetProblem::OnMedium;
  return OutputTargetProblem::None;
}

Text OutputTargetReason(OutputTargetProblem problem, TextView asked) {
  switch (problem) {
    case OutputTargetProblem::OnMedium:
      return Concat({asked, u" lies on the installation medium"});
    case OutputTargetProblem::Device:
      return Concat({asked, u" is a device, not a file"});
    case OutputTargetProblem::None:
      break;
  }
  return Text(asked);
}

Text OutputTargetRefusal(const Text& asked, const Text& medium, const FileSystem& files) {
  const auto problem = CheckOutputTarget(files.FullPath(asked), files.FullPath(medium));
  return problem == OutputTargetProblem::None ? Text() : OutputTargetReason(problem, asked);
}

}  // namespace kelvo
