#pragma once
// Data assets by name: objects the game authors once (in code, or read from a data file by the
// factory) and loads by a resource path such as "GameStaticDataContainer". The first Load builds
// the asset; later loads return the same object for the rest of the process.
//
//   DataAssets::Register<GameStaticDataContainer>("GameStaticDataContainer", &BuildIt);
//   const GameStaticDataContainer* data = DataAssets::Load<GameStaticDataContainer>("GameStaticDataContainer");
//
// Loading a name nobody registered, or under the wrong type, logs an error and returns null.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class DataAssets {
public:
    template <class T>
    static void Register(const std::string& name, std::function<std::unique_ptr<T>()> factory) {
        RegisterErased(name, std::type_index(typeid(T)), [factory = std::move(factory)]() -> std::shared_ptr<void> {
            return std::shared_ptr<T>(factory());
        });
    }

    template <class T>
    static T* Load(std::string_view name) {
        return static_cast<T*>(LoadErased(name, std::type_index(typeid(T))));
    }

    static bool IsRegistered(std::string_view name);
    static bool IsLoaded(std::string_view name);

    // Forgets every loaded asset; the next Load builds afresh. Registrations stay.
    static void ClearLoaded();
    // Forgets registrations too.
    static void Clear();

private:
    using ErasedFactory = std::function<std::shared_ptr<void>()>;
    static void RegisterErased(const std::string& name, std::type_index type, ErasedFactory factory);
    static void* LoadErased(std::string_view name, std::type_index type);
};

}  // namespace engine
