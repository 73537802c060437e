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

TEST(FormDefinition, DrawnPartsAreNumberedOnTheControlTheyLieOn) {
  const FormDefinition& form = FrmKelvoInstallDefinition();
  const struct {
    std::string_view control, host;
    long child;  // 0: a control with a window of its own
  } cases[] = {
      {"btnClose", "LMDPanelFill1", 1},
      {"btnWelcomeWeiter", "LMDPanelFill1", 2},
      {"AdvMetroButton4", "LMDPanelFill3", 1},
      {"btnWeiterSQLServer", "LMDPanelFill3", 3},
      {"btnFertigBeenden", "LMDPanelFill5", 1},
      // A page's labels, in the form's order; its bar is a window among them, with its own
      // numbering.
      {"LMDHTMLLabel1", "tsWelcome", 1},
      {"LMDHTMLLabel2", "tsWelcome", 2},
      {"Label1", "tsWelcome", 3},
      {"LMDHTMLLabel4", "tsSQLServer", 1},
      {"hlabHinweisDownloadManagementStudio", "tsSQLServer", 2},
      {"LMDHTMLLabel10", "tsSQLServer", 3},
      {"LMDHTMLLabel8", "tsSQLServer", 4},
      {"LMDHTMLLabel9", "tsStart", 2},
      {"LMDHTMLLabel6", "tsFertig", 1},
      {"LMDPanelFill3", "", 0},
      {"cboLanguages", "", 0},
      {"editDatabasePath", "", 0},
      {"chkSQLServer", "", 0},
      {"LMDPanelFill2", "", 0},
      {"noSuchControl", "", 0},
  };
  for (const auto& c : cases) {
    const auto place = form.PartPlaceOf(c.control);
    EXPECT_EQ(place ? place->host : "", c.host) << c.control;
    EXPECT_EQ(place ? place->child : 0, c.child) << c.control;
  }
  // Every drawn part is found where its host lists it.
  for (const auto& control : form.controls) {
    const auto place = form.PartPlaceOf(control.name);
    if (!place) continue;
    EXPECT_EQ(form.PartsOn(place->host).at(static_cast<std::size_t>(place->child - 1)), &control);
  }
}

}  // namespace
}  // namespace kelvo
