#include "icons/IconHolderForm.h"

namespace kelvo {

namespace {

constexpr ImageListInfo kImageLists[] = {
    {"pngImageListSoftwareLogos", ImageListKind::Png, 256, 64, 4, false},
    {"png24black", ImageListKind::Png, 24, 24, 236, true},
    {"png24white", ImageListKind::Png, 24, 24, 236, false},
    {"IListButtons", ImageListKind::Platform, 16, 16, 225, false},
};

}  // namespace

bool IconHolderForm::SetProperty(std::string_view path, const Text& value) {
  if (path != "Caption") return false;
  caption_ = value;
  return true;
}

std::span<const ImageListInfo> IconHolderForm::ImageLists() {
  return kImageLists;
}

}  // namespace kelvo
