#include "localizer/PoParser.h"

#include <set>
#include <string>
#include <utility>

namespace kelvo {

namespace {

struct Failure {
  int line;
  std::string what;
};

// A text the window still draws at once; longer ones are a broken file, not a translation.
constexpr std::size_t kMaxEntryText = 64 * 1024;

bool IsUtf8(std::string_view bytes) {
  bool valid = false;
  Utf8ToText(bytes, &valid);
  return valid;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One quoted string at the start of `text`, with msgfmt's escapes; nothing may follow it.
std::string ReadString(std::string_view text, int line) {
  std::string out;
  std::size_t i = 1;  // past the opening quote
  while (true) {
    if (i >= text.size()) throw Failure{line, "string not terminated"};
    const char c = text[i++];
    if (c == '"') break;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i >= text.size()) throw Failure{line, "string not terminated"};
    const char e = text[i++];
    unsigned value = 0;
    switch (e) {
      case 'n':
        value = '\n';
        break;
      case 't':
        value = '\t';
        break;
      case 'r':
        value = '\r';
        break;
      case 'a':
        value = '\a';
        break;
      case 'b':
        value = '\b';
        break;
      case 'f':
        value = '\f';
        break;
      case 'v':
        value = '\v';
        break;
      case '\\':
      case '"':
      case '\'':
      case '?':
        value = static_cast<unsigned char>(e);
        break;
      case 'x': {
        if (i >= text.size() || HexDigit(text[i]) < 0) throw Failure{line, "\\x without digits"};
        while (i < text.size() && HexDigit(text[i]) >= 0) {
          value = value * 16 + static_cast<unsigned>(HexDigit(text[i++]));
          if (value > 0xFF) throw Failure{line, "\\x escape out of range"};
        }
        break;
      }
      default:
        if (e < '0' || e > '7') throw Failure{line, "invalid escape sequence"};
        value = static_cast<unsigned>(e - '0');
        for (int k = 1; k < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++k) {
          value = value * 8 + static_cast<unsigned>(text[i++] - '0');
        }
        if (value > 0xFF) throw Failure{line, "octal escape out of range"};
    }
    if (value == 0) throw Failure{line, "NUL character in a string"};
    out += static_cast<char>(value);
  }
  if (!Trimmed(text.substr(i)).empty()) throw Failure{line, "unexpected text after a string"};
  return out;
}

// The header's declared charset, when it declares one.
std::optional<std::string> DeclaredCharset(std::string_view header) {
  constexpr std::string_view kKey = "charset=";
  const auto at = header.find(kKey);
  if (at == std::string_view::npos) return std::nullopt;
  const auto start = at + kKey.size();
  const auto end = header.find_first_of(" ;\n", start);
  return std::string(header.substr(start, end == std::string_view::npos ? end : end - start));
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(static_cast<char16_t>(static_cast<unsigned char>(a[i]))) !=
        AsciiUpper(static_cast<char16_t>(static_cast<unsigned char>(b[i])))) {
      return false;
    }
  }
  return true;
}

class Parser {
 public:
  std::vector<PoEntry> Run(std::string_view bytes) {
    // An editor's "Unicode" is UTF-16: it is read as such, line numbers and all.
    const ByteOrderMark mark = FindByteOrderMark(bytes);
    bytes.remove_prefix(ByteOrderMarkLength(mark));
    if (mark == ByteOrderMark::Utf16LittleEndian || mark == ByteOrderMark::Utf16BigEndian) {
      bool valid = false;
      utf16Copy_ =
          TextToUtf8(Utf16BytesToText(bytes, mark == ByteOrderMark::Utf16BigEndian, &valid));
      if (!valid) throw Failure{1, "invalid UTF-16; save the file as UTF-8"};
      bytes = utf16Copy_;
    }
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
      throw Failure{1, "the file is empty"};
    }
    int number = 0;
    std::size_t start = 0;
    while (start <= bytes.size()) {
      const auto end = bytes.find('\n', start);
      auto line = bytes.substr(start, end == std::string_view::npos ? end : end - start);
      if (line.ends_with('\r')) line.remove_suffix(1);
      ++number;
      Line(line, number);
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    if (pending_.Started()) {
      if (!pending_.str) throw Failure{pending_.line, "entry without msgstr (file truncated?)"};
      Finish();
    }
    if (entries_.empty()) throw Failure{1, "the file holds no entries"};
    return std::move(entries_);
  }

 private:
  enum class Field { None, Context, Id, Discarded, Str };

  struct Pending {
    int line = 0;
    bool fuzzy = false;
    std::optional<std::string> context, id, str;
    bool plural = false;
    bool Started() const { return context || id; }
  };

  void Line(std::string_view raw, int number) {
    if (raw.find('\0') != std::string_view::npos) throw Failure{number, "NUL byte"};
    if (!IsUtf8(raw)) throw Failure{number, "invalid UTF-8"};
    const auto line = Trimmed(raw);
    if (line.empty()) return;
    if (line.front() == '#') {
      Comment(line, number);
    } else if (line.front() == '"') {
      Continuation(ReadString(line, number), number);
    } else {
      Keyword(line, number);
    }
  }

  void Comment(std::string_view line, int number) {
    if (pending_.Started()) {
      if (!pending_.str) throw Failure{number, "comment inside an entry"};
      Finish();
    }
    if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
      nextFuzzy_ = true;
    }
  }

  void Continuation(std::string value, int number) {
    switch (field_) {
      case Field::None:
        throw Failure{number, "string outside an entry"};
      case Field::Context:
        *pending_.context += value;
        break;
      case Field::Id:
        *pending_.id += value;
        break;
      case Field::Str:
        *pending_.str += value;
        break;
      case Field::Discarded:
        break;
    }
  }

  void Keyword(std::string_view line, int number) {
    const auto quote = line.find('"');
    if (quote == std::string_view::npos) throw Failure{number, "keyword without a string"};
    const auto keyword = Trimmed(line.substr(0, quote));
    std::string value = ReadString(line.substr(quote), number);

    if (keyword == "msgctxt" || keyword == "msgid") {
      if (pending_.str) Finish();
      const bool isContext = keyword == "msgctxt";
      if (pending_.id || (isContext && pending_.context)) {
        throw Failure{number, "msgstr expected before " + std::string(keyword)};
      }
      if (!pending_.Started()) {
        pending_.line = number;
        pending_.fuzzy = std::exchange(nextFuzzy_, false);
      }
      (isContext ? pending_.context : pending_.id) = std::move(value);
      field_ = isContext ? Field::Context : Field::Id;
    } else if (keyword == "msgid_plural") {
      if (!pending_.id || pending_.plural || pending_.str) {
        throw Failure{number, "unexpected msgid_plural"};
      }
      pending_.plural = true;
      field_ = Field::Discarded;
    } else if (keyword == "msgstr") {
      if (!pending_.id || pending_.str || pending_.plural)
        throw Failure{number, "unexpected msgstr"};
      pending_.str = std::move(value);
      field_ = Field::Str;
    } else if (keyword.starts_with("msgstr[") && keyword.ends_with(']') && keyword.size() > 8 &&
               keyword.substr(7, keyword.size() - 8).find_first_not_of("0123456789") ==
                   std::string_view::npos) {
      if (!pending_.plural) throw Failure{number, "msgstr[] without msgid_plural"};
      // Only the first form is used: the program's texts have no plurals.
      const bool first = keyword == "msgstr[0]" && !pending_.str;
      if (first) pending_.str = std::move(value);
      field_ = first ? Field::Str : Field::Discarded;
      if (!pending_.str) pending_.str.emplace();
    } else {
      throw Failure{number, "unknown keyword"};
    }
  }

  void Finish() {
    Pending done = std::exchange(pending_, Pending{});
    field_ = Field::None;
    if (done.context && !IsUtf8(*done.context)) throw Failure{done.line, "invalid UTF-8"};
    bool idValid = false;
    bool strValid = false;
    PoEntry entry{std::move(done.context), Utf8ToText(*done.id, &idValid),
                  Utf8ToText(*done.str, &strValid), done.fuzzy, done.line};
    if (!idValid || !strValid) throw Failure{done.line, "invalid UTF-8"};
    if (entry.msgid.size() > kMaxEntryText || entry.msgstr.size() > kMaxEntryText) {
      throw Failure{done.line, "text longer than " + std::to_string(kMaxEntryText) + " characters"};
    }

    if (!entry.context && entry.msgid.empty()) {
      if (std::exchange(headerSeen_, true)) throw Failure{done.line, "second header entry"};
      const auto charset = DeclaredCharset(*done.str);
      if (charset && !EqualsIgnoringAsciiCase(*charset, "UTF-8")) {
        throw Failure{done.line, "the header declares charset " + *charset + ", not UTF-8"};
      }
      return;
    }
    if (entry.context && !contexts_.insert(*entry.context).second) {
      throw Failure{done.line, "msgctxt \"" + entry.context->substr(0, 80) + "\" is repeated"};
    }
    entries_.push_back(std::move(entry));
  }

  std::string utf16Copy_;  // the UTF-8 form of a UTF-16 file
  Pending pending_;
  Field field_ = Field::None;
  bool nextFuzzy_ = false;
  bool headerSeen_ = false;
  std::set<std::string> contexts_;
  std::vector<PoEntry> entries_;
};

}  // namespace

PoParseResult ParsePo(std::string_view bytes) {
  try {
    return {Parser().Run(bytes), std::nullopt};
  } catch (Failure& failure) {
    return {{}, PoError{failure.line, std::move(failure.what)}};
  }
}

}  // namespace kelvo
