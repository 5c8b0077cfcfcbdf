/*
 * Fills numbered placeholders in one pass from left to right, copying all other text through. Each
 * brace is tried first as half of a doubled pair, then as the start of a placeholder. Values are
 * appended straight to the output and not scanned again, so braces inside a value stay literal.
 */
#include "game/localisation/CompositeFormat.h"

#include <charconv>

namespace Localisationw::Scripts {

namespace {

struct Placeholder {
    size_t index = 0;
    long alignment = 0;
    size_t end = 0;  // one past the closing brace
};

// Spaces around the number are dropped, but the rest must be used up entirely: " 12 " gives 12,
// while "1a" and an empty text fail.
bool ParseNumber(std::string_view text, long& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// `open` is the position of an unescaped '{'.
bool ParsePlaceholder(std::string_view format, size_t open, Placeholder& out) {
    size_t close = format.find('}', open + 1);
    if (close == std::string_view::npos) return false;
    std::string_view body = format.substr(open + 1, close - open - 1);
    // The format part is cut off first, so a comma inside it is not taken for an alignment:
    // "0,5:N2" becomes "0,5", which gives index 0 and alignment 5.
    body = body.substr(0, body.find(':'));
    size_t comma = body.find(',');
    long index = 0;
    if (!ParseNumber(body.substr(0, comma), index) || index < 0) return false;
    out.alignment = 0;
    if (comma != std::string_view::npos && !ParseNumber(body.substr(comma + 1), out.alignment)) return false;
    out.index = static_cast<size_t>(index);
    out.end = close + 1;
    return true;
}

// Widths count characters, not bytes.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte letter counts
    // once.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// Positive alignment pads on the left, negative on the right: "ab" with -5 gets three spaces after
// it. A value wider than the width is not cut.
void AppendAligned(std::string& out, const std::string& value, long alignment) {
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    size_t length = CharacterCount(value);
    std::string padding(width > length ? width - length : 0, ' ');
    if (alignment > 0) out += padding;
    out += value;
    if (alignment < 0) out += padding;
}

}  // namespace

CompositeFormatResult FormatComposite(std::string_view format, const std::vector<std::string>& values) {
    CompositeFormatResult result;
    result.text.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        // Testing pairs before placeholders makes "{{0}}" come out as "{0}" without a lookup.
        bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            result.text += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            result.text += c;
            ++i;
            continue;
        }
        Placeholder placeholder;
        if (!ParsePlaceholder(format, i, placeholder)) {
            // The first problem is the one reported. Just the brace is copied, so scanning resumes
            // right after it and later placeholders are still filled.
            if (result.problem.empty()) result.problem = "malformed placeholder at character " + std::to_string(i);
            result.text += c;
            ++i;
            continue;
        }
        if (placeholder.index >= values.size()) {
            if (result.problem.empty())
                result.problem = "placeholder {" + std::to_string(placeholder.index) + "} has no value";
            result.text.append(format.substr(i, placeholder.end - i));
        } else {
            AppendAligned(result.text, values[placeholder.index], placeholder.alignment);
        }
        i = placeholder.end;
    }
    return result;
}

}  // namespace Localisationw::Scripts
