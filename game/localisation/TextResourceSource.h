#pragma once
// Where the language service reads its files: the game's content folder, or a test's own set.
#include <filesystem>
#include <optional>
#include <string>

namespace Localisationw::Scripts {

class TextResourceSource {
public:
    virtual ~TextResourceSource() = default;
    // The text of the resource `name` ("Loki/English", no extension); nullopt when there is none.
    virtual std::optional<std::string> LoadText(const std::string& name) = 0;
    // How a developer finds that resource on disk, for messages ("…/content/Loki/English.xml").
    virtual std::string Describe(const std::string& name) const { return name; }
};

// The game's own resources (engine::ResourceStore): the content folders installed with the game.
class ResourceStoreTextSource : public TextResourceSource {
public:
    std::optional<std::string> LoadText(const std::string& name) override;
    std::string Describe(const std::string& name) const override;
};

// Text resources stored as "<folder>/<name>.xml" (tools and tests with their own files).
class FolderTextSource : public TextResourceSource {
public:
    explicit FolderTextSource(std::filesystem::path folder) : _folder(std::move(folder)) {}
    std::optional<std::string> LoadText(const std::string& name) override;
    std::string Describe(const std::string& name) const override;

private:
    std::filesystem::path PathOf(const std::string& name) const;
    std::filesystem::path _folder;
};

}  // namespace Localisationw::Scripts
