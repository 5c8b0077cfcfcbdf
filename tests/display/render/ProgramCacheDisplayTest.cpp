// Compiled shader programs kept between runs: the second start loads them instead of compiling,
// draws the same picture, and a damaged or foreign file is compiled again and replaced.
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "display/render/DisplayFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ProgramCache.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

class ProgramCacheDisplayTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        programCacheFolder = std::string(SKARVELO_TEST_OUTPUT_DIR) + "/render/program-cache";
        fs::remove_all(programCacheFolder);
    }

    // A lit box under the sky; every program is built at the start whatever the scene draws.
    ImageData Draw() {
        return Render("program-cache", [] {
            SceneObject& camera = SceneObject::Create("Camera");
            camera.transform().SetPosition({0, 3, -10});
            camera.transform().SetEulerAngles({15, 0, 0});
            camera.AddComponent<Camera>();
            SceneObject& box = SceneObject::Create("Box");
            auto material = std::make_shared<Material>("Box", glm::vec4(0.7f, 0.4f, 0.2f, 1));
            material->shading = Shading::Lit;
            box.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshShapes::Box({2, 2, 2})), material);
        });
    }

    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        if (fs::exists(programCacheFolder))
            for (const auto& entry : fs::directory_iterator(programCacheFolder)) files.push_back(entry.path());
        return files;
    }
};

TEST_F(ProgramCacheDisplayTest, TheNextStartLoadsThePicturesProgramsAndADamagedFileIsCompiledAgain) {
    const int compiled0 = ProgramCache::compiled(), loaded0 = ProgramCache::loaded();
    const ImageData first = Draw();
    ASSERT_EQ(exitCode, 0);
    const std::vector<fs::path> files = Files();
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(ProgramCache::compiled() - compiled0, static_cast<int>(files.size()));
    EXPECT_EQ(ProgramCache::loaded(), loaded0);

    const int compiled1 = ProgramCache::compiled(), loaded1 = ProgramCache::loaded();
    const ImageData second = Draw();
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(ProgramCache::compiled(), compiled1);
    EXPECT_EQ(ProgramCache::loaded() - loaded1, static_cast<int>(files.size()));
    EXPECT_EQ(second.pixels, first.pixels);

    // One file cut short, one with its binary scrambled, one copied over another's name.
    ASSERT_GE(files.size(), 3u);
    fs::resize_file(files[0], fs::file_size(files[0]) / 2);
    {
        std::fstream f(files[1], std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);
        const std::string junk(64, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    fs::copy_file(files[2], files[0], fs::copy_options::overwrite_existing);
    const int compiled2 = ProgramCache::compiled(), loaded2 = ProgramCache::loaded();
    const ImageData third = Draw();
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(ProgramCache::compiled() - compiled2, 2);
    EXPECT_EQ(ProgramCache::loaded() - loaded2, static_cast<int>(files.size()) - 2);
    EXPECT_EQ(third.pixels, first.pixels);

    // What was compiled again was saved again: the start after loads everything.
    const int compiled3 = ProgramCache::compiled();
    Draw();
    EXPECT_EQ(ProgramCache::compiled(), compiled3);
}

}  // namespace
}  // namespace engine::testing
