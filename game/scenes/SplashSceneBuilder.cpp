#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/menu/SplashScene.h"
#include "game/menu/look/MenuLook.h"
#include "game/scenes/BuildList.h"

namespace game {

void BuildSplashScene(engine::Scene&) {
    auto& canvas = look::Canvas("SplashCanvas");
    // Black bars around the clip at any screen shape.
    auto& backdrop = look::Picture(canvas.transform(), "Black", {}, {0.0f, 0.0f, 0.0f, 1.0f});
    look::Rect(backdrop.gameObject()).Stretch();

    auto& screen = look::Stretched(canvas.transform(), "Intro");
    auto& video = screen.AddComponent<engine::VideoPlayer>();
    video.SetPlayOnAwake(false);  // the splash opens and starts the clip itself
    auto& picture = screen.AddComponent<engine::RawImage>();
    picture.raycastTarget = false;
    picture.texture = [&video] { return video.texture(); };
    picture.sourceSize = [&video] { return glm::vec2(video.width(), video.height()); };

    auto& splash = screen.AddComponent<SplashScene>();
    splash.vp = &video;
    splash.clip = "video/intro";
}

}  // namespace game
