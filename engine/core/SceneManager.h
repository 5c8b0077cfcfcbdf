#pragma once
// The build list and scene loading. A load replaces the scene at the end of the frame it was asked
// for in; asked for between frames, at the end of the next one, or at once when the caller (a
// tool, a test, start-up) flushes with Runtime::FlushDeferred(). A background load reports done
// on a later frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    struct BuildEntry {
        std::string name;
        SceneBuilder build;
    };

    static void SetBuildList(std::vector<BuildEntry> entries);
    static int sceneCountInBuild();
    static int BuildIndexOf(const std::string& name);  // -1 when not in the build

    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static Scene& GetActiveScene();
};

}  // namespace engine
