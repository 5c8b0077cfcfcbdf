#pragma once
// Writes float samples as 16-bit WAV or as Ogg Vorbis. Both return false with a message on stderr.
#include <string>

#include "Synth.h"

namespace synth {

bool WriteWav(const std::string& path, const std::vector<float>& mono);
bool WriteOgg(const std::string& path, const Stereo& stereo, int channels, float quality);
bool WriteOgg(const std::string& path, const std::vector<float>& mono, float quality);

}  // namespace synth
