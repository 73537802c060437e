// The form's page list and which page a control lies on: the window makes a page's controls
// by it when the page is first needed.
#include "wizard/pages/FormDefinition.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(FormDefinition, PagesAreListedInTheOrderOfPage) {
  const FormDefinition& form = FrmKelvoInstallDefinition();
  EXPECT_EQ(form.Pages(), (std::vector<std::string_view>{"tsWelcome", "tsProgrammdateien",
                                                         "tsSQLServer", "tsStart", "tsFertig"}));
  EXPECT_EQ(PageControlName(Page::tsSQLServer), "tsSQLServer");
  EXPECT_EQ(PageControlName(Page::tsFertig), "tsFertig");
}

TEST(FormDefinition, EveryControlBelowAPageIsFoundOnIt) {
  const FormDefinition& form = FrmKelvoInstallDefinition();
  const struct {
    std::string_view control, page;
  } cases[] = {
      {"cboLanguages", "tsWelcome"},
      {"btnWelcomeWeiter", "tsWelcome"},  // on the page's bar
      {"editDatabasePath", "tsSQLServer"},
      {"panBitteWarten", "tsStart"},
      {"btnFertigBeenden", "tsFertig"},
      {"tsStart", ""},  // a page lies on the page control
      {"LMDPageControl1", ""},
      {"noSuchControl", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(form.PageOf(c.control), c.page) << c.control;
  // Each control of the form lies on a page or is a page or the page control.
  for (const auto& control : form.controls) {
    const bool pageless =
        control.kind == ControlKind::Page || control.kind == ControlKind::PageControl;
    EXPECT_EQ(form.PageOf(control.name).empty(), pageless) << control.name;
  }
}

}  // namespace
}  // namespace kelvo
