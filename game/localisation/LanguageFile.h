#pragma once
// Reading one language file: every <string> element at any depth is an entry, in document order;
// its "name" attribute is the key and its inner text (entities decoded, child markup dropped) the
// value. Reading stops at the first fault of the file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/XmlDocument.h"

namespace Localisationw::Scripts {

struct LanguageFileEntry {
    std::string key;
    std::string value;
};

struct LanguageFileFault {
    engine::TextPosition position;
    std::string what;
};

struct LanguageFileContent {
    std::vector<LanguageFileEntry> entries;  // read before the fault, if there is one
    std::optional<LanguageFileFault> fault;
};

// Parses `text` into `document` and reads its entries (repeats included; the caller decides).
LanguageFileContent ReadLanguageFile(engine::XmlDocument& document, std::string_view text);

// "<file>:<line>:<column>: <what>", or "<file>: <what>" without a position.
std::string DescribeFault(const std::string& file, const LanguageFileFault& fault);

}  // namespace Localisationw::Scripts
