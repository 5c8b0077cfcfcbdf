/*
 * Adds a new audio source to the owner on each call, so call it once per owner and keep the
 * reference.
 */
#include "game/menu/look/MenuSounds.h"

#include "engine/audio/AudioClip.h"

namespace game::MenuSounds {

engine::AudioSource& Click(engine::SceneObject& owner) {
    auto& source = owner.AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::LoadResource("audio/click"));
    source.SetPlayOnAwake(false);
    return source;
}

}  // namespace game::MenuSounds
