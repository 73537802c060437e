#pragma once
// The wizard window's current texts and layout: the form definition as the interface language
// has set it. The window reads it when it builds and re-lays its controls.
#include <functional>
#include <string>
#include <vector>

#include "localizer/LocalizableForm.h"
#include "wizard/pages/FormDefinition.h"

namespace kelvo {

struct FontState {
  Text name;
  int height = 0;  // character height in pixels at 96 DPI
};

struct ControlState {
  Text caption;
  Text hint;
  std::vector<Text> items;
  Bounds bounds;
  std::optional<FontState> font;  // a font of its own
};

class FormModel : public LocalizableForm {
 public:
  explicit FormModel(const FormDefinition& definition);

  std::string_view FormName() const override { return definition_.name; }
  void ResetToDefinition() override;
  bool SetProperty(std::string_view path, const Text& value) override;
  void PropertiesApplied() override;

  const FormDefinition& Definition() const { return definition_; }
  const Text& Caption() const { return caption_; }
  const FontState& Font() const { return font_; }
  const ControlState& Control(std::string_view name) const;
  // The control's font: its own, or the window's.
  FontState ControlFont(std::string_view name) const;

  // Called after every applied switch, so the window can show the new texts.
  void SetOnApplied(std::function<void()> onApplied) { onApplied_ = std::move(onApplied); }

 private:
  const FormDefinition& definition_;
  Text caption_;
  FontState font_;
  std::vector<ControlState> controls_;  // parallel to definition_.controls
  std::function<void()> onApplied_;
};

// Item lists travel in the language data as one text, one item per line.
Text JoinItems(const std::vector<Text>& items);
std::vector<Text> SplitItems(TextView joined);

}  // namespace kelvo
