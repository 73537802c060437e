/*
 * Holds the wizard window's current caption, font and per-control texts, bounds and fonts,
 * starting from a FormDefinition and changed one property at a time by path. ResetToDefinition
 * copies the definition in, SetProperty parses and checks each value before storing it, and
 * PropertiesApplied lets the window show the result. Each control's state sits in controls_ at the
 * index its control has in the definition, so the two must keep the same order and length. The
 * model keeps only a reference to the definition, which must therefore outlive it.
 */
#include "wizard/pages/FormModel.h"

#include <charconv>

#include "platform/ProgramError.h"

namespace kelvo {

namespace {

// Only a whole ASCII decimal number counts: a character above 0x7F, trailing text such as "12px",
// a leading "+", an empty value or a number outside int gives no result.
std::optional<int> ParseInt(const Text& value) {
  std::string ascii;
  for (char16_t c : value) {
    if (c > 0x7F) return std::nullopt;
    ascii.push_back(static_cast<char>(c));
  }
  int result = 0;
  const auto* end = ascii.data() + ascii.size();
  const auto [ptr, ec] = std::from_chars(ascii.data(), end, result);
  if (ec != std::errc() || ptr != end || ascii.empty()) return std::nullopt;
  return result;
}

// Font heights come as the form designer stores them: negative for the character height.
std::optional<int> ParseFontHeight(const Text& value) {
  // Zero and magnitudes over 500 are refused, and the sign is dropped, so "-13" gives 13.
  const auto height = ParseInt(value);
  if (!height || *height == 0 || *height < -500 || *height > 500) return std::nullopt;
  return *height < 0 ? -*height : *height;
}

// Positions may lie from -10000 to 10000 and sizes only from 0 to 10000, so "Width" with "-5"
// fails while "Left" with "-5" sets left to -5.
bool SetBound(Bounds& bounds, std::string_view property, const Text& value) {
  const auto number = ParseInt(value);
  if (!number) return false;
  const bool isSize = property == "Width" || property == "Height";
  if (isSize && (*number < 0 || *number > 10000)) return false;
  if (!isSize && (*number < -10000 || *number > 10000)) return false;
  if (property == "Left") {
    bounds.left = *number;
  } else if (property == "Top") {
    bounds.top = *number;
  } else if (property == "Width") {
    bounds.width = *number;
  } else if (property == "Height") {
    bounds.height = *number;
  } else {
    return false;
  }
  return true;
}

bool SetFont(FontState& font, std::string_view property, const Text& value) {
  if (property == "Font.Name") {
    if (value.empty() || value.size() >= 32) return false;  // LOGFONT's face name limit
    font.name = value;
    return true;
  }
  if (property == "Font.Height") {
    const auto height = ParseFontHeight(value);
    if (!height) return false;
    font.height = *height;
    return true;
  }
  return false;
}

}  // namespace

FormModel::FormModel(const FormDefinition& definition) : definition_(definition) {
  ResetToDefinition();
}

// Clearing first makes a reset drop every earlier SetProperty change; hints start empty.
void FormModel::ResetToDefinition() {
  caption_ = Text(definition_.caption);
  font_ = {Text(definition_.font.name), definition_.font.height};
  controls_.clear();
  controls_.reserve(definition_.controls.size());
  for (const auto& control : definition_.controls) {
    ControlState state;
    state.caption = Text(control.caption);
    for (const auto item : control.items) state.items.emplace_back(item);
    state.bounds = control.bounds;
    if (control.font) state.font = FontState{Text(control.font->name), control.font->height};
    controls_.push_back(std::move(state));
  }
}

// The path splits at its first dot, so "OkButton.Font.Height" gives the control "OkButton" and the
// property "Font.Height"; a path naming no known control returns false.
bool FormModel::SetProperty(std::string_view path, const Text& value) {
  const auto dot = path.find('.');
  if (dot == std::string_view::npos) {
    if (path == "Caption") {
      caption_ = value;
      return true;
    }
    return false;
  }
  const auto head = path.substr(0, dot);
  if (head == "Font") return SetFont(font_, path, value);

  const auto property = path.substr(dot + 1);
  for (std::size_t i = 0; i < definition_.controls.size(); ++i) {
    if (definition_.controls[i].name != head) continue;
    ControlState& state = controls_[i];
    if (property == "Caption") {
      state.caption = value;
      return true;
    }
    if (property == "Hint") {
      state.hint = value;
      return true;
    }
    if (property == "Items") {
      // The split list must hold exactly as many items as the definition lists for this control.
      auto items = SplitItems(value);
      if (items.size() != definition_.controls[i].items.size()) return false;
      state.items = std::move(items);
      return true;
    }
    if (property.starts_with("Font.")) {
      // A control without its own font first takes a copy of the window font, so setting only the
      // height keeps the window's face name; the copy stays even if the value is then refused.
      if (!state.font) state.font = font_;
      return SetFont(*state.font, property, value);
    }
    return SetBound(state.bounds, property, value);
  }
  return false;
}

void FormModel::PropertiesApplied() {
  if (onApplied_) onApplied_();
}

const ControlState& FormModel::Control(std::string_view name) const {
  for (std::size_t i = 0; i < definition_.controls.size(); ++i) {
    if (definition_.controls[i].name == name) return controls_[i];
  }
  throw ProgramError("no control " + std::string(name));
}

FontState FormModel::ControlFont(std::string_view name) const {
  const auto& own = Control(name).font;
  return own ? *own : font_;
}

Text JoinItems(const std::vector<Text>& items) {
  Text joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined.push_back(u'\n');
    joined += items[i];
  }
  return joined;
}

// Empty pieces are kept: two line feeds in a row give an empty item between them, and an empty
// text gives one empty item.
std::vector<Text> SplitItems(TextView joined) {
  std::vector<Text> items;
  std::size_t start = 0;
  while (true) {
    const auto end = joined.find(u'\n', start);
    items.emplace_back(joined.substr(start, end == TextView::npos ? TextView::npos : end - start));
    if (end == TextView::npos) break;
    start = end + 1;
  }
  return items;
}

}  // namespace kelvo
