#pragma once
// UTF-8 <-> UTF-32. Malformed bytes decode to U+FFFD, one per bad byte, so damaged text still
// shows where it went wrong instead of vanishing.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
// Length in UTF-16 code units (what text-length rules of the game count).
size_t Utf16Length(std::string_view utf8);

}  // namespace engine
