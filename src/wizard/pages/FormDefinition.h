#pragma once
// The wizard window's form definition: every control with its place, texts and settings, laid out
// for 96 DPI. The window builds its controls from it and the language data is generated from it.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "platform/WizardView.h"

namespace kelvo {

enum class ControlKind {
  PageControl,     // LMDPageControl1: the pages, one shown at a time, no tab strip
  Page,            // a page of the page control, filling it
  HtmlLabel,       // transparent, word-wrapped text with <b>, <u>, <br>
  PlainLabel,      // one line of plain text
  HtmlCheckBox,    // box at the left, caption with <b>
  HtmlRadioGroup,  // captioned group of HTML items, one column
  ComboBox,        // editable with a drop-down list
  BrowseEdit,      // one-line path field with a browse button at its right end
  ButtonBar,       // bottom bar of a page, 50 pixels high, across its whole width
  WaitPanel,       // cream panel with a centred caption and an inner bevel
  SpeedButton,     // flat button with a glyph, no keyboard focus
};

// Parts that take no keyboard focus have no windows of their own: the control they lie on draws
// them and screen readers meet each as a child of that control's object.
bool DrawnByParent(ControlKind kind);

// A drawn part as a screen reader finds it: the child `child` (from 1, in the form's order) of
// the object of the control `host`.
struct PartPlace {
  std::string_view host;
  long child = 0;
};

// Where a speed button sits on its bar; right-hand buttons are listed outermost first.
enum class BarSide { Left, Right };
// What a bottom-bar button does for the keyboard: Escape presses the page's Cancel, Enter its
// Forward; the last page's "Beenden" is both.
enum class BarRole { Cancel, Back, Forward, Finish };

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct FontSpec {
  std::u16string_view name{};
  int height = 0;           // character height in pixels at 96 DPI
  std::uint32_t color = 0;  // 0x00BBGGRR
};

struct ControlDefinition {
  std::string_view name{};
  ControlKind kind{};
  std::string_view parent{};  // empty: the window itself
  int id = 0;                 // stable control id of the child window
  Bounds bounds{};            // within the parent, 96 DPI
  TextView caption{};         // HTML for the HTML kinds
  std::vector<TextView> items{};
  int tabOrder = -1;  // -1: takes no keyboard focus
  // Speed buttons: image index in png24black, role, side of the bar, caption left of the glyph.
  int glyph = -1;
  BarRole role = BarRole::Back;
  BarSide side = BarSide::Left;
  bool captionLeftOfGlyph = false;
  bool readOnly = false;
  bool handCursor = false;
  bool visible = true;             // as stored; the create handler hides the wait panel
  int itemIndex = -1;              // radio group: the selected item
  std::optional<FontSpec> font{};  // a font of its own instead of the window's
  // A system control's label: what a screen reader names it by, as the page draws the label.
  std::string_view labelledBy{};
};

struct FormDefinition {
  std::string_view name;  // "FrmKelvoInstall"
  TextView caption;       // the caption strip's text
  int clientWidth;
  int clientHeight;
  int captionStripHeight;
  FontSpec font;
  std::uint32_t color;
  int minWidth;
  int minHeight;
  std::vector<ControlDefinition> controls;  // in declared order; parents before children
  // The speed buttons' glyphs: the image list `glyphList` of the icon-holder form `glyphForm`.
  std::string_view glyphForm;
  std::string_view glyphList;
  // The finished page's report after a failed run, shown in place of the page's own text
  // `finishedText`, and the link below it that opens the run log; their texts are the
  // program's, not part of the language data. The link's top follows the report's text.
  ControlDefinition finishedNote;
  ControlDefinition runLogLink;
  std::string_view finishedText;

  const ControlDefinition* Find(std::string_view controlName) const;
  // The page control's pages in the order of `Page`.
  std::vector<std::string_view> Pages() const;
  // The page a control lies on; empty for the window's own controls and the pages themselves.
  std::string_view PageOf(std::string_view controlName) const;
  // Where a drawn part is found; nothing for a control with a window.
  std::optional<PartPlace> PartPlaceOf(std::string_view controlName) const;
  // The drawn parts on a control, in the order they are numbered.
  std::vector<const ControlDefinition*> PartsOn(std::string_view hostName) const;
};

const FormDefinition& FrmKelvoInstallDefinition();

// Bar geometry shared by every page.
inline constexpr int kButtonBarHeight = 50;
inline constexpr int kSpeedButtonWidth = 148;
inline constexpr int kSpeedButtonHeight = 48;

// Page and check-box controls by their state names.
std::string_view PageControlName(Page page);
std::string_view CheckBoxControlName(CheckBox box);

}  // namespace kelvo
