/*
 * Keeps one process-wide table from name to type, factory and built object. Registering stores the
 * recipe with no object; the first Load under the right type runs the factory and keeps the
 * result, which later Loads hand out as a raw pointer.
 */
#include "engine/store/DataAssets.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Entry {
    std::type_index type;
    std::function<std::shared_ptr<void>()> factory;
    std::shared_ptr<void> loaded;
};

// A local static exists from its first use, so registering from another file's static initialiser
// works too.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

void DataAssets::RegisterErased(const std::string& name, std::type_index type, ErasedFactory factory) {
    auto& entries = Entries();
    auto it = entries.find(name);
    if (it != entries.end()) {
        // Registering again replaces the author's recipe; anything built from the old one goes.
        it->second = Entry{type, std::move(factory), nullptr};
        return;
    }
    entries.emplace(name, Entry{type, std::move(factory), nullptr});
}

void* DataAssets::LoadErased(std::string_view name, std::type_index type) {
    auto& entries = Entries();
    auto it = entries.find(name);
    if (it == entries.end()) {
        Log::Error("Data asset \"" + std::string(name) + "\" does not exist");
        return nullptr;
    }
    Entry& entry = it->second;
    // Load casts the void pointer straight to T, so this exact match is what keeps the cast valid;
    // asking for a base class fails.
    if (entry.type != type) {
        Log::Error("Data asset \"" + std::string(name) + "\" is not of the type asked for");
        return nullptr;
    }
    if (!entry.loaded) {
        entry.loaded = entry.factory();
        // A null result is not remembered: the next Load runs the factory again.
        if (!entry.loaded) Log::Error("Data asset \"" + std::string(name) + "\" could not be built");
    }
    return entry.loaded.get();
}

bool DataAssets::IsRegistered(std::string_view name) {
    return Entries().find(name) != Entries().end();
}

bool DataAssets::IsLoaded(std::string_view name) {
    auto it = Entries().find(name);
    return it != Entries().end() && it->second.loaded != nullptr;
}

// The table owns the objects, so pointers handed out by Load dangle after this, as they do after
// Clear or a repeated Register of the name.
void DataAssets::ClearLoaded() {
    for (auto& [name, entry] : Entries()) entry.loaded.reset();
}

void DataAssets::Clear() {
    Entries().clear();
}

}  // namespace engine
