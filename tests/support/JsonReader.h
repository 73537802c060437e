#pragma once
// A small JSON reader for the tests that read what the wizard writes for deployment tools: the
// whole grammar of RFC 8259 (objects, arrays, strings with every escape, numbers, literals);
// throws std::runtime_error where the text is no JSON. Header-only: the native and the Windows
// tests use it.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvo::test {

struct JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue>;
  std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>,
               std::shared_ptr<Object>>
      data = nullptr;

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(data); }
  bool Bool() const { return std::get<bool>(data); }
  double Number() const { return std::get<double>(data); }
  const std::string& String() const { return std::get<std::string>(data); }
  const Array& Items() const { return *std::get<std::shared_ptr<Array>>(data); }
  const Object& Members() const { return *std::get<std::shared_ptr<Object>>(data); }
  // The member of that name; throws when there is none.
  const JsonValue& operator[](const std::string& name) const {
    const auto found = Members().find(name);
    if (found == Members().end()) throw std::runtime_error("no member " + name);
    return found->second;
  }
};

class JsonReader {
 public:
  static JsonValue Parse(std::string_view text) {
    JsonReader reader(text);
    JsonValue value = reader.Value();
    reader.Blanks();
    if (reader.at_ != text.size()) reader.Fail("text after the value");
    return value;
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  [[noreturn]] void Fail(const char* what) const {
    throw std::runtime_error(std::string(what) + " at " + std::to_string(at_));
  }
  void Blanks() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
      ++at_;
  }
  char Next() {
    if (at_ >= text_.size()) Fail("end of text");
    return text_[at_++];
  }
  void Expect(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) Fail("unexpected text");
    at_ += word.size();
  }
  JsonValue Value() {
    Blanks();
    if (at_ >= text_.size()) Fail("no value");
    const char c = text_[at_];
    if (c == '{') return ObjectValue();
    if (c == '[') return ArrayValue();
    if (c == '"') return {String()};
    if (c == 't') return Expect("true"), JsonValue{true};
    if (c == 'f') return Expect("false"), JsonValue{false};
    if (c == 'n') return Expect("null"), JsonValue{};
    return {NumberValue()};
  }
  JsonValue ObjectValue() {
    auto object = std::make_shared<JsonValue::Object>();
    ++at_;
    Blanks();
    if (at_ < text_.size() && text_[at_] == '}') return ++at_, JsonValue{object};
    for (;;) {
      Blanks();
      if (at_ >= text_.size() || text_[at_] != '"') Fail("no member name");
      std::string name = String();
      Blanks();
      if (Next() != ':') Fail("no colon");
      if (!object->emplace(name, Value()).second) Fail("member twice");
      Blanks();
      const char c = Next();
      if (c == '}') return {object};
      if (c != ',') Fail("no comma");
    }
  }
  JsonValue ArrayValue() {
    auto array = std::make_shared<JsonValue::Array>();
    ++at_;
    Blanks();
    if (at_ < text_.size() && text_[at_] == ']') return ++at_, JsonValue{array};
    for (;;) {
      array->push_back(Value());
      Blanks();
      const char c = Next();
      if (c == ']') return {array};
      if (c != ',') Fail("no comma");
    }
  }
  unsigned Hex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = Next();
      value <<= 4;
      if (c >= '0' && c <= '9')
        value |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        value |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        value |= static_cast<unsigned>(c - 'A' + 10);
      else
        Fail("bad \\u escape");
    }
    return value;
  }
  static void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  std::string String() {
    ++at_;  // the opening quote
    std::string out;
    for (;;) {
      const char c = Next();
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = Next();
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t cp = Hex4();
          if (cp >= 0xD800 && cp < 0xDC00) {
            Expect("\\u");
            const unsigned low = Hex4();
            if (low < 0xDC00 || low >= 0xE000) Fail("lone surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          Fail("bad escape");
      }
    }
  }
  double NumberValue() {
    const std::size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    auto digits = [this] {
      const std::size_t from = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      if (at_ == from) Fail("no digits");
    };
    digits();
    if (at_ < text_.size() && text_[at_] == '.') ++at_, digits();
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      digits();
    }
    return std::stod(std::string(text_.substr(start, at_ - start)));
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace kelvo::test
