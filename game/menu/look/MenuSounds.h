#pragma once
// The menus' sounds.
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace game::MenuSounds {

// An effects source with the click clip on `owner`, quiet until played.
engine::AudioSource& Click(engine::SceneObject& owner);

}  // namespace game::MenuSounds
