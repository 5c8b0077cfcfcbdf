#pragma once
// Composite formatting of text values: "{0}" takes the first value, "{1}" the second; "{{" and
// "}}" are literal braces; "{0,5}" / "{0,-5}" pad to a width; a ":format" part has no effect on
// text. A placeholder without a value, or one that is malformed, stays as written.
#include <string>
#include <string_view>
#include <vector>

namespace Localisationw::Scripts {

struct CompositeFormatResult {
    std::string text;
    std::string problem;  // empty when every placeholder was filled
};

CompositeFormatResult FormatComposite(std::string_view format, const std::vector<std::string>& values);

}  // namespace Localisationw::Scripts
