// Switches given to an interactive start: they fill the pages as the operator would have, who
// can still change them.
#include "wizard/Wizard.h"
#include "wizard/pages/DatabaseFolder.h"

namespace kelvo {

std::optional<Text> Wizard::SwitchNotShowable(const Switches& switches) const {
  if (switches.Unattended()) return std::nullopt;
  // No database server page to show the choice on: the medium holds no installer for it.
  if (switches.sqlGiven && switches.sql != SqlChoice::None && !ServerPageShown()) {
    return Text(switches.sql == SqlChoice::X86 ? u"/sql=x86" : u"/sql=x64");
  }
  return std::nullopt;
}

void Wizard::TakeSwitchesIntoPages(const Switches& switches) {
  Text taken;
  const auto note = [&taken](TextView what) {
    taken += Concat({taken.empty() ? u"" : u", ", what});
  };
  if (!switches.programFiles) {
    services_.view.SetChecked(CheckBox::chkProgrammdateienNicht, true);
    note(u"program files=no");
  }
  if (switches.sqlGiven) {
    services_.view.SetChecked(CheckBox::chkSQLServerNicht, switches.sql == SqlChoice::None);
    if (switches.sql != SqlChoice::None) {
      services_.view.SetServerVersion(switches.sql == SqlChoice::X86 ? 0 : 1);
    }
    note(switches.sql == SqlChoice::None  ? u"database server=no"
         : switches.sql == SqlChoice::X86 ? u"database server=32-bit"
                                          : u"database server=64-bit");
  }
  if (!switches.dataFolder.empty()) {
    const Text folder =
        DatabaseFolderFrom(switches.dataFolder, services_.system, services_.files).value_or(Text());
    services_.view.SetDatabasePath(folder);
    note(u"database folder=" + folder);
  }
  if (!taken.empty()) services_.log.Write(u"Pages from the switches: " + taken);
}

}  // namespace kelvo
