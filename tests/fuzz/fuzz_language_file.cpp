// A language file from the content folder, as any bytes: reading it never crashes, and a file
// it refuses is described with a position inside the text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/localisation/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::XmlDocument document;
    auto content = Localisationw::Scripts::ReadLanguageFile(document, text);
    if (content.fault) {
        std::string line = Localisationw::Scripts::DescribeFault("Loki/Fuzz", *content.fault);
        if (line.rfind("Loki/Fuzz", 0) != 0) std::abort();
    }
    return 0;
}
