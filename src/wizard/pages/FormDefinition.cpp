#include "wizard/pages/FormDefinition.h"

#include <algorithm>

#include "platform/ProgramError.h"

namespace kelvo {

namespace {

constexpr std::uint32_t kBlack = 0x000000;

// Every page's bottom bar and its buttons; the bar's place follows its page at run time.
ControlDefinition Bar(std::string_view name, std::string_view page, int id) {
  return {.name = name,
          .kind = ControlKind::ButtonBar,
          .parent = page,
          .id = id,
          .bounds = {0, 523, 813, kButtonBarHeight}};
}

ControlDefinition Button(std::string_view name, std::string_view bar, int id, TextView caption,
                         int glyph, BarRole role, BarSide side, bool captionLeftOfGlyph, int left) {
  return {.name = name,
          .kind = ControlKind::SpeedButton,
          .parent = bar,
          .id = id,
          .bounds = {left, 1, kSpeedButtonWidth, kSpeedButtonHeight},
          .caption = caption,
          .glyph = glyph,
          .role = role,
          .side = side,
          .captionLeftOfGlyph = captionLeftOfGlyph};
}

constexpr int kGlyphCheck = 2;
constexpr int kGlyphCross = 3;
constexpr int kGlyphLeft = 4;
constexpr int kGlyphRight = 5;

// Button positions at the bar width of the form definition (805 pixels).
constexpr int kLeftButton = 1;
constexpr int kInnerRightButton = 508;
constexpr int kOuterRightButton = 656;

FormDefinition MakeDefinition() {
  FormDefinition form{.name = "FrmKelvoInstall",
                      .caption = u"Kelvo Installation",
                      .clientWidth = 815,
                      .clientHeight = 601,
                      .captionStripHeight = 26,
                      .font = {u"Segoe UI", 15, kBlack},
                      .color = 0xFFFFFF,
                      .minWidth = 100,
                      .minHeight = 26,
                      .controls = {},
                      .glyphForm = "xFrmIcons2010",
                      .glyphList = "png24black",
                      .finishedNote = {.name = "finishedNote",
                                       .kind = ControlKind::HtmlLabel,
                                       .parent = "tsFertig",
                                       .id = 1063,
                                       .bounds = {10, 12, 780, 400},
                                       .visible = false},
                      .runLogLink = {.name = "runLogLink",
                                     .kind = ControlKind::HtmlLabel,
                                     .parent = "tsFertig",
                                     .id = 1064,
                                     .bounds = {10, 12, 780, 44},
                                     .tabOrder = 0,
                                     .handCursor = true,
                                     .visible = false},
                      .finishedText = "LMDHTMLLabel6"};
  auto& c = form.controls;

  c.push_back({.name = "LMDPageControl1",
               .kind = ControlKind::PageControl,
               .id = 1001,
               .bounds = {0, 26, 815, 575}});
  // In the order of `Page`.
  const std::string_view pages[] = {"tsWelcome", "tsProgrammdateien", "tsSQLServer", "tsStart",
                                    "tsFertig"};
  for (int i = 0; i < 5; ++i) {
    c.push_back({.name = pages[i],
                 .kind = ControlKind::Page,
                 .parent = "LMDPageControl1",
                 .id = 1002 + i,
                 .bounds = {1, 1, 813, 573}});
  }

  // tsWelcome
  c.push_back({.name = "LMDHTMLLabel1",
               .kind = ControlKind::HtmlLabel,
               .parent = "tsWelcome",
               .id = 1010,
               .bounds = {10, 12, 386, 106},
               .caption = u"<b>Willkommen bei der Installation von Kelvo</b><BR><BR>\r\n"
                          u"Dieser Assistent führt Sie durch die notwendigen Schritte der "
                          u"Installation."});
  c.push_back({.name = "LMDHTMLLabel2",
               .kind = ControlKind::HtmlLabel,
               .parent = "tsWelcome",
               .id = 1011,
               .bounds = {10, 112, 631, 164},
               .caption = u"Die Installation besteht aus diesen Schritten:<BR><BR>\r\n"
                          u"- Installation der Programmdateien<BR>\r\n"
                          u"- Installation des Microsoft-SQL-Servers© (optional)"});
  c.push_back({.name = "Label1",
               .kind = ControlKind::PlainLabel,
               .parent = "tsWelcome",
               .id = 1012,
               .bounds = {10, 256, 127, 20},
               .caption = u"Sprache/Language:"});
  c.push_back({.name = "cboLanguages",
               .kind = ControlKind::ComboBox,
               .parent = "tsWelcome",
               .id = 1013,
               .bounds = {204, 253, 145, 28},
               .items = {u"DEU", u"ENG", u"IT"},
               .tabOrder = 0,
               .labelledBy = "Label1"});
  c.push_back(Bar("LMDPanelFill1", "tsWelcome", 1014));
  c.push_back(Button("btnClose", "LMDPanelFill1", 1015, u"Beenden", kGlyphCross, BarRole::Cancel,
                     BarSide::Left, false, kLeftButton));
  c.push_back(Button("btnWelcomeWeiter", "LMDPanelFill1", 1016, u"Weiter", kGlyphRight,
                     BarRole::Forward, BarSide::Right, true, kOuterRightButton));

  // tsProgrammdateien
  c.push_back(
      {.name = "LMDHTMLLabel3",
       .kind = ControlKind::HtmlLabel,
       .parent = "tsProgrammdateien",
       .id = 1020,
       .bounds = {10, 12, 741, 244},
       .caption =
           u"<b>Programmdateien</b><BR>\r\n"
           u"Die Programmdateien müssen normalerweise installiert werden. \r\n"
           u"<BR><BR>Wenn Sie Kelvo im \"Standalone\"-Modus oder in Verbindung mit Plantaro© "
           u"benutzen, installieren Sie das Programm in den Standard-Ordner<BR>(z.B. "
           u"\"<b>c:\\Programme\\Brenholt\\Kelvo</b>\").\r\n"
           u"<BR><BR>\r\n"
           u"Wenn Sie Kelvo in Verbindung mit TARVOK© oder SORELA-Professional© benutzen, "
           u"installieren Sie das Programm in den Programm-Ordner dieser Anwendung<BR>(z.B. "
           u"\"<b>c:\\Programme\\Brenholt\\TARVOK</b>\").\r\n"
           u"<BR><BR>"});
  c.push_back({.name = "LMDHTMLLabel7",
               .kind = ControlKind::HtmlLabel,
               .parent = "tsProgrammdateien",
               .id = 1021,
               .bounds = {10, 300, 571, 76},
               .caption = u"Wenn Sie den Installationsassistenten schon ausgeführt haben und z.B. "
                          u"nur den SQL-Server installieren wollen, können Sie diese Option "
                          u"<b>ausschalten</b>:"});
  c.push_back({.name = "chkProgrammdateienNicht",
               .kind = ControlKind::HtmlCheckBox,
               .parent = "tsProgrammdateien",
               .id = 1022,
               .bounds = {10, 382, 356, 31},
               .caption = u"Programmdateien <b>nicht</b> installieren!",
               .tabOrder = 0});
  c.push_back(Bar("LMDPanelFill2", "tsProgrammdateien", 1023));
  c.push_back(Button("AdvMetroButton3", "LMDPanelFill2", 1024, u"Beenden", kGlyphCross,
                     BarRole::Cancel, BarSide::Left, false, kLeftButton));
  c.push_back(Button("btnZurueckProgrammdateien", "LMDPanelFill2", 1025, u"Zurück", kGlyphLeft,
                     BarRole::Back, BarSide::Right, false, kInnerRightButton));
  c.push_back(Button("btnWeiterProgrammdateien", "LMDPanelFill2", 1026, u"Weiter", kGlyphRight,
                     BarRole::Forward, BarSide::Right, true, kOuterRightButton));

  // tsSQLServer
  c.push_back({.name = "LMDHTMLLabel4",
               .kind = ControlKind::HtmlLabel,
               .parent = "tsSQLServer",
               .id = 1030,
               .bounds = {10, 12, 386, 119},
               .caption = u"<b>Microsoft SQL-Server© Express-Edition</b><BR>\r\n"
                          u"Die Kelvo-Datenbank benutzt den Microsoft SQL-Server© zur Speicherung "
                          u"der Stamm- und Prüfdaten.\r\n"
                          u"<BR><BR>Wählen Sie die gewünschte Version:"});
  // Its items are child windows with the ids 1032 and 1033.
  c.push_back(
      {.name = "rgrpSQLServerVersion",
       .kind = ControlKind::HtmlRadioGroup,
       .parent = "tsSQLServer",
       .id = 1031,
       .bounds = {10, 125, 281, 81},
       .caption = u"Version:",
       .items = {u"<b>32-Bit</b>-Version installieren", u"<b>64-Bit</b>-Version installieren"},
       .tabOrder = 1,
       .itemIndex = 1});
  c.push_back({.name = "hlabHinweisDownloadManagementStudio",
               .kind = ControlKind::HtmlLabel,
               .parent = "tsSQLServer",
               .id = 1034,
               .bounds = {390, 97, 401, 134},
               .caption = u"<b>Hinweis:</b><BR>\r\n"
                          u"Es wird der Microsoft SQL-Server© Express-Edition <B>ohne Tools</B> "
                          u"(SQL Management Studio©) installiert. Wenn Sie das Microsoft SQL "
                          u"Management Studio© herunterladen wollen, klicken Sie <U>hier</U>.",
               .handCursor = true});
  c.push_back({.name = "LMDHTMLLabel10",
               .kind = ControlKind::HtmlLabel,
               .parent = "tsSQLServer",
               .id = 1035,
               .bounds = {10, 252, 631, 49},
               .caption = u"Wählen  Sie das Verzeichnis, in dem die Datenbank-Dateien abgelegt "
                          u"werden sollen:"});
  // Its browse button is a child window with the id 1037.
  c.push_back({.name = "editDatabasePath",
               .kind = ControlKind::BrowseEdit,
               .parent = "tsSQLServer",
               .id = 1036,
               .bounds = {10, 279, 645, 33},
               .tabOrder = 2,
               .font = FontSpec{u"Arial", 16, kBlack},
               .labelledBy = "LMDHTMLLabel10"});
  c.push_back({.name = "LMDHTMLLabel8",
               .kind = ControlKind::HtmlLabel,
               .parent = "tsSQLServer",
               .id = 1038,
               .bounds = {10, 360, 406, 61},
               .caption = u"Wenn Sie einen bestehenden SQL-Server benutzen wollen, können Sie "
                          u"diese Option ausschalten."});
  c.push_back({.name = "chkSQLServerNicht",
               .kind = ControlKind::HtmlCheckBox,
               .parent = "tsSQLServer",
               .id = 1039,
               .bounds = {10, 427, 356, 31},
               .caption = u"SQL-Server <b>nicht</b> installieren!",
               .tabOrder = 0});
  c.push_back(Bar("LMDPanelFill3", "tsSQLServer", 1040));
  c.push_back(Button("AdvMetroButton4", "LMDPanelFill3", 1041, u"Beenden", kGlyphCross,
                     BarRole::Cancel, BarSide::Left, false, kLeftButton));
  c.push_back(Button("btnZurueckSQLServer", "LMDPanelFill3", 1042, u"Zurück", kGlyphLeft,
                     BarRole::Back, BarSide::Right, false, kInnerRightButton));
  c.push_back(Button("btnWeiterSQLServer", "LMDPanelFill3", 1043, u"Weiter", kGlyphRight,
                     BarRole::Forward, BarSide::Right, true, kOuterRightButton));

  // tsStart
  c.push_back({.name = "LMDHTMLLabel5",
               .kind = ControlKind::HtmlLabel,
               .parent = "tsStart",
               .id = 1050,
               .bounds = {10, 12, 446, 114},
               .caption = u"<b>Installation starten</b><BR><BR>\r\n"
                          u"Alle notwendigen Informationen zur Installation wurden geholt, Sie "
                          u"können die Installation nun starten.\r\n"});
  c.push_back({.name = "chkProgrammdateien",
               .kind = ControlKind::HtmlCheckBox,
               .parent = "tsStart",
               .id = 1051,
               .bounds = {10, 125, 356, 31},
               .caption = u"Programmdateien installieren!",
               .tabOrder = 0,
               .readOnly = true});
  c.push_back({.name = "chkSQLServer",
               .kind = ControlKind::HtmlCheckBox,
               .parent = "tsStart",
               .id = 1052,
               .bounds = {10, 162, 356, 31},
               .caption = u"SQL-Server installieren!",
               .tabOrder = 1,
               .readOnly = true});
  c.push_back({.name = "LMDHTMLLabel9",
               .kind = ControlKind::HtmlLabel,
               .parent = "tsStart",
               .id = 1053,
               .bounds = {25, 185, 606, 84},
               .caption = u"<b>Hinweis:</b><BR>\r\n"
                          u"Der Sys-Admin des SQL-Servers wird mit dem Passwort \"QelBurow\" "
                          u"angelegt. Dieses benötigen Sie, wenn Sie den SQL-Server administrieren "
                          u"wollen.\r\n"});
  c.push_back({.name = "panBitteWarten",
               .kind = ControlKind::WaitPanel,
               .parent = "tsStart",
               .id = 1054,
               .bounds = {51, 185, 681, 156},
               .caption = u"Bitte warten, dieser Vorgang kann mehrere Minuten dauern...",
               .tabOrder = 2});
  c.push_back(Bar("LMDPanelFill4", "tsStart", 1055));
  c.push_back(Button("AdvMetroButton1", "LMDPanelFill4", 1056, u"Beenden", kGlyphCross,
                     BarRole::Cancel, BarSide::Left, false, kLeftButton));
  c.push_back(Button("btnZurueckStart", "LMDPanelFill4", 1057, u"Zurück", kGlyphLeft, BarRole::Back,
                     BarSide::Right, false, kInnerRightButton));
  c.push_back(Button("btnStart", "LMDPanelFill4", 1058, u"Installieren", kGlyphCheck,
                     BarRole::Forward, BarSide::Right, true, kOuterRightButton));

  // tsFertig
  c.push_back({.name = "LMDHTMLLabel6",
               .kind = ControlKind::HtmlLabel,
               .parent = "tsFertig",
               .id = 1060,
               .bounds = {10, 12, 386, 169},
               .caption = u"<b>Installation wurde durchgeführt</b><BR><BR>\r\n"
                          u"Sie können den Assistenten nun beenden.<BR><BR>\r\n"
                          u"Danach wird das Kelvo-Konfigurationsprogramm gestartet, mit dem die "
                          u"Einstellungen der App festgelegt werden.\r\n\r\n"});
  c.push_back(Bar("LMDPanelFill5", "tsFertig", 1061));
  c.push_back(Button("btnFertigBeenden", "LMDPanelFill5", 1062, u"Beenden", kGlyphCross,
                     BarRole::Finish, BarSide::Right, false, kOuterRightButton));
  return form;
}

}  // namespace

const ControlDefinition* FormDefinition::Find(std::string_view controlName) const {
  for (const auto& control : controls) {
    if (control.name == controlName) return &control;
  }
  return nullptr;
}

const FormDefinition& FrmKelvoInstallDefinition() {
  static const FormDefinition definition = MakeDefinition();
  return definition;
}

std::vector<std::string_view> FormDefinition::Pages() const {
  std::vector<std::string_view> pages;
  for (const auto& control : controls) {
    if (control.kind == ControlKind::Page) pages.push_back(control.name);
  }
  return pages;
}

std::string_view FormDefinition::PageOf(std::string_view controlName) const {
  for (const ControlDefinition* control = Find(controlName); control != nullptr;
       control = Find(control->parent)) {
    const ControlDefinition* parent = Find(control->parent);
    if (parent != nullptr && parent->kind == ControlKind::Page) return parent->name;
  }
  return {};
}

bool DrawnByParent(ControlKind kind) {
  return kind == ControlKind::SpeedButton || kind == ControlKind::HtmlLabel ||
         kind == ControlKind::PlainLabel;
}

std::vector<const ControlDefinition*> FormDefinition::PartsOn(std::string_view hostName) const {
  std::vector<const ControlDefinition*> parts;
  for (const auto& control : controls) {
    if (control.parent == hostName && DrawnByParent(control.kind)) parts.push_back(&control);
  }
  return parts;
}

std::optional<PartPlace> FormDefinition::PartPlaceOf(std::string_view controlName) const {
  const ControlDefinition* control = Find(controlName);
  if (control == nullptr || !DrawnByParent(control->kind)) return std::nullopt;
  const auto parts = PartsOn(control->parent);
  const auto at = std::find(parts.begin(), parts.end(), control);
  return PartPlace{control->parent, static_cast<long>(at - parts.begin()) + 1};
}

std::string_view PageControlName(Page page) {
  return FrmKelvoInstallDefinition().Pages().at(static_cast<std::size_t>(page));
}

std::string_view CheckBoxControlName(CheckBox box) {
  switch (box) {
    case CheckBox::chkProgrammdateienNicht:
      return "chkProgrammdateienNicht";
    case CheckBox::chkSQLServerNicht:
      return "chkSQLServerNicht";
    case CheckBox::chkProgrammdateien:
      return "chkProgrammdateien";
    case CheckBox::chkSQLServer:
      return "chkSQLServer";
  }
  throw ProgramError("unknown check box");
}

}  // namespace kelvo
