#include "support/RegisteredBrowser.h"

namespace kelvo::test {

RegisteredBrowser::RegisteredBrowser(const Text& program)
    : command_(HKEY_LOCAL_MACHINE, u"Software\\Classes\\https\\shell\\open\\command", u"", 0) {
  command_.SetText(REG_SZ, u"\"" + program + u"\" \"%1\"" + Text(1, u'\0'));
}

}  // namespace kelvo::test
