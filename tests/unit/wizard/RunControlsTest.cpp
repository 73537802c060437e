// What stays usable while the installation run waits.
#include "wizard/handlers/RunControls.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Every bar button of the page and its link are greyed; the page's other controls (check
// boxes, the path field, the language box) are hidden behind the wait panel or stay as they are.
TEST(RunControls, ThePagesButtonsAndItsLinkAreGreyed) {
  const struct {
    std::string_view page;
    std::vector<std::string_view> greyed;
  } pages[] = {
      {"tsStart", {"AdvMetroButton1", "btnZurueckStart", "btnStart"}},
      {"tsSQLServer",
       {"AdvMetroButton4", "btnZurueckSQLServer", "btnWeiterSQLServer",
        "hlabHinweisDownloadManagementStudio"}},
      {"tsFertig", {"btnFertigBeenden"}},
      {"tsNoSuchPage", {}},
  };
  const FormDefinition& form = FrmKelvoInstallDefinition();
  for (const auto& page : pages) {
    EXPECT_EQ(GreyedDuringRun(form, page.page), page.greyed) << page.page;
  }
}

TEST(RunControls, OnlyMinimisingWorksInTheCaptionStrip) {
  const struct {
    StripButton button;
    bool works;
  } buttons[] = {
      {StripButton::Minimize, true},
      {StripButton::Maximize, false},
      {StripButton::Close, false},
  };
  for (const auto& b : buttons) {
    EXPECT_EQ(WorksDuringRun(b.button), b.works) << static_cast<int>(b.button);
  }
}

}  // namespace
}  // namespace kelvo
