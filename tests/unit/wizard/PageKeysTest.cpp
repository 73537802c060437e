// What Enter, Escape and Alt + a letter press on each page.
#include "wizard/handlers/PageKeys.h"

#include <gtest/gtest.h>

#include "wizard/pages/WindowPlacement.h"

namespace kelvo {
namespace {

TEST(PageKeys, EnterAndEscapePressThePagesForwardButtonAndItsBeenden) {
  const struct {
    std::string_view page, forward, cancel;
  } pages[] = {
      {"tsWelcome", "btnWelcomeWeiter", "btnClose"},
      {"tsProgrammdateien", "btnWeiterProgrammdateien", "AdvMetroButton3"},
      {"tsSQLServer", "btnWeiterSQLServer", "AdvMetroButton4"},
      {"tsStart", "btnStart", "AdvMetroButton1"},
      {"tsFertig", "btnFertigBeenden", "btnFertigBeenden"},
  };
  const FormDefinition& form = FrmKelvoInstallDefinition();
  for (const auto& page : pages) {
    EXPECT_EQ(ForwardButtonOf(form, page.page), page.forward) << page.page;
    EXPECT_EQ(CancelButtonOf(form, page.page), page.cancel) << page.page;
  }
}

TEST(PageKeys, EachButtonOfAPageGetsALetterOfItsOwn) {
  const struct {
    std::vector<Text> captions;
    std::u16string keys;
  } cases[] = {
      {{u"Beenden", u"Zurück", u"Weiter"}, u"BZW"},
      {{u"Beenden", u"Zurück", u"Installieren"}, u"BZI"},
      {{u"Exit", u"Back", u"Next"}, u"EBN"},
      {{u"Esci", u"Indietro", u"Installa"}, u"EIN"},  // a taken first letter: the next free one
      {{u"Abc", u"abc", u"ABC"}, u"ABC"},
      {{u"Über", u"10 x"}, u"B1"},  // only A-Z and 0-9 are keys
      {{u"a", u"A", u"!"}, std::u16string(u"A") + char16_t{0} + char16_t{0}},
  };
  for (const auto& test : cases) {
    const std::vector<char16_t> keys = AccessKeys(test.captions);
    EXPECT_EQ(std::u16string(keys.begin(), keys.end()), test.keys) << TextToUtf8(test.captions[0]);
  }
}

// The download hint takes no focus: Alt + a letter of its link follows it, after the buttons'
// letters, so that theirs stay as they are. The link is translated with the hint.
TEST(PageKeys, TheDownloadHintTakesALetterOfItsLinkAfterTheButtons) {
  const FormDefinition& form = FrmKelvoInstallDefinition();
  const auto controls = AccessKeyControlsOf(form, "tsSQLServer");
  std::vector<std::string_view> names;
  for (const auto* control : controls) names.push_back(control->name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"AdvMetroButton4", "btnZurueckSQLServer",
                                                  "btnWeiterSQLServer",
                                                  "hlabHinweisDownloadManagementStudio"}));
  EXPECT_EQ(AccessKeySource(*controls.back(), controls.back()->caption), u"hier");
  EXPECT_EQ(AccessKeySource(*controls.front(), u"Beenden"), u"Beenden");
  const struct {
    std::vector<Text> captions;
    std::u16string keys;
  } languages[] = {
      {{u"Beenden", u"Zurück", u"Weiter", u"hier"}, u"BZWH"},
      {{u"Cancel", u"Back", u"Next", u"here"}, u"CBNH"},
      {{u"Annulla", u"Indietro", u"Avanti", u"qui"}, u"AIVQ"},
  };
  for (const auto& language : languages) {
    const std::vector<char16_t> keys = AccessKeys(language.captions);
    EXPECT_EQ(std::u16string(keys.begin(), keys.end()), language.keys);
  }
  // The other pages have no link: their keys are their buttons'.
  EXPECT_EQ(AccessKeyControlsOf(form, "tsStart"), BarButtonsOf(form, "tsStart"));
  EXPECT_EQ(AccessKeyShortcut(u'H'), u"Alt+H");
  EXPECT_EQ(AccessKeyShortcut(0), u"");
}

TEST(PageKeys, TheLetterIsMarkedWhereItFirstStands) {
  EXPECT_EQ(MarkAccessKey(u"Weiter", u'W'), u"&Weiter");
  EXPECT_EQ(MarkAccessKey(u"Installa", u'N'), u"I&nstalla");
  EXPECT_EQ(MarkAccessKey(u"Save & Exit", u'E'), u"Sav&e && Exit");
  EXPECT_EQ(MarkAccessKey(u"A & B", 0), u"A && B");
}

TEST(WindowPlacement, CentredAndNeverBeyondTheWorkArea) {
  const struct {
    int width, height;
    ScreenBox work, placed;
  } cases[] = {
      {815, 601, {0, 0, 1600, 1000}, {392, 199, 1207, 800}},
      // 192 DPI on a small screen: the window is made to fit.
      {1630, 1202, {0, 0, 1600, 960}, {0, 0, 1600, 960}},
      {1630, 500, {100, 40, 1700, 1000}, {100, 270, 1700, 770}},
      {500, 1202, {-1600, 0, 0, 900}, {-1050, 0, -550, 900}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(CentredInWorkArea(test.width, test.height, test.work), test.placed)
        << test.width << " x " << test.height;
  }
}

}  // namespace
}  // namespace kelvo
