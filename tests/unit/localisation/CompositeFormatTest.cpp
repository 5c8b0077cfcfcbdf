// Composite formatting used by GetStringWithValues.
#include <gtest/gtest.h>

#include "game/localisation/CompositeFormat.h"

namespace Localisationw::Scripts {
namespace {

// The last field tells whether the result's problem text must be empty; the output text is checked
// either way.
struct FormatCase {
    const char* format;
    std::vector<std::string> values;
    const char* text;
    bool clean;
};

TEST(CompositeFormatTest, PlaceholdersBracesAndAlignment) {
    // A positive width pads on the left and a negative one on the right; a value longer than its
    // width is not cut. The N2 format has no effect on the string "12". A placeholder that can't
    // be filled stays in the text as written and reports a problem, while a lone closing brace is
    // accepted silently.
    const FormatCase cases[] = {
        {"{0} and {1}", {"a", "b"}, "a and b", true},
        {"{1} before {0}", {"a", "b"}, "b before a", true},
        {"{0}{0}", {"x"}, "xx", true},
        {"no placeholders", {"a"}, "no placeholders", true},
        {"{{0}} is literal", {"a"}, "{0} is literal", true},
        {"{0,4}|{0,-4}|", {"ab"}, "  ab|ab  |", true},
        {"{0,3}", {"سلام"}, "سلام", true},
        {"{0:N2}", {"12"}, "12", true},
        {"{ 0 }", {"a"}, "a", true},
        {"{2} missing", {"a"}, "{2} missing", false},
        {"broken {x}", {"a"}, "broken {x}", false},
        {"unclosed {0", {"a"}, "unclosed {0", false},
        {"stray } brace", {}, "stray } brace", true},
    };
    for (const FormatCase& c : cases) {
        CompositeFormatResult result = FormatComposite(c.format, c.values);
        EXPECT_EQ(result.text, c.text) << c.format;
        EXPECT_EQ(result.problem.empty(), c.clean) << c.format << ": " << result.problem;
    }
}

}  // namespace
}  // namespace Localisationw::Scripts
