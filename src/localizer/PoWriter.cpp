#include "localizer/PoWriter.h"

namespace kelvo {

namespace {

std::string Quoted(std::string_view utf8) {
  static constexpr char kOctal[] = "01234567";
  std::string out = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
          out += '\\';
          out += kOctal[byte >> 6];
          out += kOctal[(byte >> 3) & 7];
          out += kOctal[byte & 7];
        } else {
          out += c;
        }
      }
    }
  }
  out += '"';
  return out;
}

}  // namespace

std::string PoField(std::string_view keyword, TextView text) {
  const std::string utf8 = TextToUtf8(text);
  const auto firstBreak = utf8.find('\n');
  std::string out(keyword);
  if (firstBreak == std::string::npos || firstBreak + 1 == utf8.size()) {
    out += ' ';
    out += Quoted(utf8);
    out += '\n';
    return out;
  }
  out += " \"\"\n";
  std::size_t start = 0;
  while (start < utf8.size()) {
    const auto end = utf8.find('\n', start);
    const auto next = end == std::string::npos ? utf8.size() : end + 1;
    out += Quoted(std::string_view(utf8).substr(start, next - start));
    out += '\n';
    start = next;
  }
  return out;
}

}  // namespace kelvo
