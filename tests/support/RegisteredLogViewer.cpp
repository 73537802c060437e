#include "support/RegisteredLogViewer.h"

namespace kelvo::test {

namespace {

constexpr TextView kType = u"KelvoTest.LogFile";

}  // namespace

RegisteredLogViewer::RegisteredLogViewer(const Text& program)
    : command_(HKEY_LOCAL_MACHINE, u"Software\\Classes\\" + Text(kType) + u"\\shell\\open\\command",
               u"", 0),
      type_(HKEY_LOCAL_MACHINE, u"Software\\Classes\\.log", u"", 0) {
  command_.SetText(REG_SZ, u"\"" + program + u"\" \"%1\"" + Text(1, u'\0'));
  type_.SetText(REG_SZ, Text(kType) + Text(1, u'\0'));
}

}  // namespace kelvo::test
