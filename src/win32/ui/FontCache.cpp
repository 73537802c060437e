#include "win32/ui/FontCache.h"

#include <algorithm>

#include "win32/WideText.h"
#include "win32/ui/Dpi.h"

namespace kelvo::win32 {

void FontCache::SetDpi(UINT dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  fonts_.clear();
}

HFONT FontCache::Get(const FontKey& key) {
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second.get();
  LOGFONTW font{};
  font.lfHeight = -Scale(key.height96, dpi_);  // negative: the character height
  font.lfWeight = key.bold ? FW_BOLD : FW_NORMAL;
  font.lfUnderline = key.underline ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  const auto length = std::min<std::size_t>(key.name.size(), LF_FACESIZE - 1);
  WideView(key.name).copy(font.lfFaceName, length);
  UniqueFont created(::CreateFontIndirectW(&font));
  const HFONT handle = created.get();
  fonts_.emplace(key, std::move(created));
  return handle;
}

}  // namespace kelvo::win32
