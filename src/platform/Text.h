#pragma once
// Texts are UTF-16 code units throughout; on Windows they pass to the API as wchar_t unchanged.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

using Text = std::u16string;
using TextView = std::u16string_view;

// UTF-8 <-> UTF-16. Invalid input is replaced by U+FFFD; Utf8ToText reports it through `valid`.
Text Utf8ToText(std::string_view utf8, bool* valid = nullptr);
std::string TextToUtf8(TextView text);

// The byte-order mark a file starts with, and its length in bytes.
enum class ByteOrderMark { None, Utf8, Utf16LittleEndian, Utf16BigEndian };
ByteOrderMark FindByteOrderMark(std::string_view bytes);
std::size_t ByteOrderMarkLength(ByteOrderMark mark);

// UTF-16 bytes (without their mark) as text. An unpaired surrogate or a last odd byte becomes
// U+FFFD and makes `valid` false.
Text Utf16BytesToText(std::string_view bytes, bool bigEndian, bool* valid = nullptr);

// The text without its leading and trailing blanks and tabs.
TextView TrimBlanks(TextView text);

// Decimal text of a number, as the messages show codes.
Text DecimalText(std::int64_t value);
// The same with leading zeros up to `width` digits, as dates and times are written ("07").
Text PaddedDecimal(std::int64_t value, std::size_t width);
// The number a text of decimal digits alone spells; none when empty or too large.
std::optional<std::uint64_t> DecimalNumber(TextView text);

// The pieces one after the other: one call instead of a temporary text for each "+".
Text Concat(std::initializer_list<TextView> pieces);
// The items with the separator between each two.
Text Joined(const std::vector<Text>& items, TextView separator);
// The pieces between the separators; none for an empty text.
std::vector<Text> SplitText(TextView text, char16_t separator);

// ASCII-only case folding: a..z become A..Z, every other code unit stays.
char16_t AsciiUpper(char16_t c);
Text AsciiUpper(TextView text);

}  // namespace kelvo
