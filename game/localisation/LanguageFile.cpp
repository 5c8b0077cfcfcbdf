/*
 * Turns the XML text of a language file into key and value pairs, and a fault into a line for the
 * log. Text that does not parse gives no entries, while a string element without a name keeps
 * those before it. Callers must therefore check the fault even when there are entries.
 */
#include "game/localisation/LanguageFile.h"

namespace Localisationw::Scripts {

LanguageFileContent ReadLanguageFile(engine::XmlDocument& document, std::string_view text) {
    LanguageFileContent content;
    if (!document.Parse(text)) {
        content.fault =
            LanguageFileFault{document.Error().position, "not well-formed XML: " + document.Error().description};
        return content;
    }
    std::vector<engine::XmlNode> nodes = document.SelectNodes("//string");
    content.entries.reserve(nodes.size());
    for (const engine::XmlNode& node : nodes) {
        if (!node.HasAttribute("name")) {
            content.fault =
                LanguageFileFault{document.PositionOf(node), "<string> element without a \"name\" attribute"};
            return content;
        }
        content.entries.push_back({std::string(node.Attribute("name")), node.InnerText()});
    }
    return content;
}

std::string DescribeFault(const std::string& file, const LanguageFileFault& fault) {
    // A line number of zero or less means the position is unknown, so it is left out.
    if (fault.position.line <= 0) return file + ": " + fault.what;
    return file + ":" + std::to_string(fault.position.line) + ":" + std::to_string(fault.position.column) + ": " +
           fault.what;
}

}  // namespace Localisationw::Scripts
