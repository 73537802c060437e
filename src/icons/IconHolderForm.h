#pragma once
// The never-shown icon-holder form "xFrmIcons2010": it owns the image lists the wizard's buttons
// take their glyphs from, and like every form its caption follows the interface language.
#include <string_view>

#include "localizer/LocalizableForm.h"

namespace kelvo {

class IconHolderForm final : public LocalizableForm {
 public:
  static constexpr std::string_view kName = "xFrmIcons2010";
  static constexpr TextView kDefinitionCaption = u"xFrmIcons2010";
  // Its one image list: black 24-pixel pictures, found by this name.
  static constexpr std::string_view kGlyphList = "png24black";
  static constexpr int kClientWidth = 1025;
  static constexpr int kClientHeight = 630;

  IconHolderForm() = default;

  std::string_view FormName() const override { return kName; }
  void ResetToDefinition() override { caption_ = Text(kDefinitionCaption); }
  bool SetProperty(std::string_view path, const Text& value) override;
  void PropertiesApplied() override {}  // never shown: nothing to repaint

  const Text& Caption() const { return caption_; }

 private:
  Text caption_{kDefinitionCaption};
};

}  // namespace kelvo
