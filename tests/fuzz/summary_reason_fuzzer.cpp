// The SQL installer's summary reader on arbitrary bytes, split into the file's head and tail at
// an even offset the first two bytes choose: a reason it finds is one line of bounded length
// without control characters or half a surrogate pair before its cut, and a whole file reads
// alike in UTF-8 and in UTF-16 of either byte order.
#include "FuzzSupport.h"
#include "wizard/finish/SummaryReason.h"

using kelvo::Text;
using kelvo::fuzz::Require;

namespace {

void RequireShown(const std::optional<Text>& reason) {
  if (!reason) return;
  Require(!reason->empty() && reason->size() <= kelvo::kSummaryReasonLength + 1);
  for (const char16_t c : *reason) Require(c >= u' ');
  if (reason->size() > kelvo::kSummaryReasonLength) {
    const char16_t last = (*reason)[reason->size() - 2];
    Require(reason->ends_with(u"…") && (last < 0xD800 || last > 0xDBFF));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto file = kelvo::fuzz::Bytes(data + 2, size - 2);
  const std::size_t split =
      std::min<std::size_t>((data[0] | std::size_t{data[1]} << 8) & ~std::size_t{1}, file.size());
  RequireShown(kelvo::SummaryReason(file.substr(0, split), file.substr(split)));
  const auto whole = kelvo::SummaryReason(file, {});
  RequireShown(whole);

  const Text text = kelvo::Utf8ToText(file);
  const auto utf8 = kelvo::SummaryReason("\xEF\xBB\xBF" + kelvo::TextToUtf8(text), {});
  Require(utf8 == kelvo::SummaryReason("\xFF\xFE" + kelvo::fuzz::Utf16Bytes(text, false), {}));
  Require(utf8 == kelvo::SummaryReason("\xFE\xFF" + kelvo::fuzz::Utf16Bytes(text, true), {}));
  return 0;
}
