/*
 * Synthesises stereo background loops from sines, filtered noise and short one-shot calls. Each
 * public function seeds its own Random with a fixed number, fills a 22-second buffer layer by
 * layer, and passes it to Finish, which folds the last two seconds into the start and sets the
 * level. The layers share that one generator and draw from it in call order, so adding, removing
 * or reordering a layer that takes random changes the ones that draw after it.
 */
#include "Ambience.h"

#include <algorithm>

namespace synth {
namespace {

constexpr float kFadeSeconds = 2.0f;
constexpr float kRenderSeconds = kLoopSeconds + kFadeSeconds;

size_t Frames(float seconds) {
    return size_t(seconds * kRate);
}
float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// A slow, soft chord: two slightly detuned sines per note, each breathing at its own pace.
void AddPad(Stereo& out, const std::vector<float>& notes, float gain, float brightness) {
    LowPass smooth(600.0f + 2000.0f * brightness);
    for (size_t n = 0; n < notes.size(); ++n) {
        const float f = Midi(notes[n]);
        // In Hz: the first note swells every 20 seconds, the second every 12.5, so the chord keeps
        // shifting.
        const float breathe = 0.05f + 0.03f * float(n);
        // Spreads the notes from left to right: five land at -0.6, -0.3, 0, 0.3 and 0.6. A single
        // note stays centred, which also avoids dividing by zero.
        const float pan = notes.size() > 1 ? -0.6f + 1.2f * float(n) / float(notes.size() - 1) : 0.0f;
        std::vector<float> voice(out.frames());
        for (size_t i = 0; i < voice.size(); ++i) {
            const float t = float(i) / kRate;
            const float swell = 0.6f + 0.4f * std::sin(kTwoPi * breathe * t + float(n));
            // The 1.003 ratio makes the pair beat slowly: 220 Hz against 220.66 Hz gives about two
            // beats in three seconds.
            voice[i] = swell * (std::sin(kTwoPi * f * t) + 0.6f * std::sin(kTwoPi * f * 1.003f * t) +
                                0.25f * brightness * std::sin(kTwoPi * f * 2.0f * t));
        }
        for (float& s : voice) s = smooth(s);
        out.Add(voice, 0, gain, pan);
    }
}

// Wind: noise through a band-pass whose centre wanders, with gusts.
void AddWind(Stereo& out, Random& random, float gain, float centre, float spread, float gustRate) {
    for (int side = 0; side < 2; ++side) {
        BandPass band(centre, 0.8f);
        LowPass soft(centre * 2.0f);
        auto& channel = side == 0 ? out.left : out.right;
        const float offset = random.Range(0.0f, kTwoPi);
        for (size_t i = 0; i < out.frames(); ++i) {
            const float t = float(i) / kRate;
            const float wander =
                std::sin(kTwoPi * 0.07f * t + offset) + 0.5f * std::sin(kTwoPi * 0.19f * t + 2 * offset);
            // Retuning costs a sine and a cosine, so it happens once per 64 samples; Set leaves
            // the filter's history alone, so the sound runs on. wander stays within -1.5 to 1.5,
            // so centre 500 with spread 350 could ask for -25 Hz, which Set raises to 20.
            if (i % 64 == 0) band.Set(centre + spread * wander, 0.8f);
            // Swings between 0.1 and 1, so the wind never drops out completely.
            const float gust =
                0.55f + 0.45f * std::sin(kTwoPi * gustRate * t + offset) * std::sin(kTwoPi * gustRate * 0.37f * t);
            channel[i] += soft(band(random.Noise())) * gust * gain;
        }
    }
}

// One bird phrase: a few quick whistled chirps sweeping in pitch.
std::vector<float> Chirps(Random& random, float baseHz) {
    const int count = 2 + int(random.Unit() * 4);
    const float chirp = random.Range(0.06f, 0.14f), gap = random.Range(0.04f, 0.12f);
    const float sweep = random.Range(-0.5f, 0.6f);
    std::vector<float> out(Frames(float(count) * (chirp + gap)));
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        const float local = std::fmod(t, chirp + gap);
        if (local > chirp) continue;
        const float x = local / chirp;
        const float f = baseHz * (1.0f + sweep * x + 0.08f * std::sin(kTwoPi * 30.0f * local));
        // Adding up phase step by step keeps the wave continuous while f changes; taking the sine
        // of f * t directly would distort the sweep.
        phase += kTwoPi * f / kRate;
        // The squared half-sine is zero at both ends of a chirp, so it starts and stops without a
        // click.
        out[i] = std::sin(phase) * std::sin(kPi * x) * std::sin(kPi * x);
    }
    return out;
}

// A raven's call: a hoarse, falling "kraa" — a buzzy tone through a throat-like band.
std::vector<float> Caw(Random& random) {
    const float seconds = random.Range(0.28f, 0.42f);
    std::vector<float> out(Frames(seconds));
    BandPass throat(random.Range(1000.0f, 1400.0f), 2.5f), nasal(2600.0f, 4.0f);
    float phase = 0.0f;
    const float f0 = random.Range(380.0f, 520.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate, x = t / seconds;
        const float f = f0 * (1.1f - 0.3f * x) * (1.0f + 0.03f * std::sin(kTwoPi * 28.0f * t));
        phase = std::fmod(phase + f / kRate, 1.0f);
        const float buzz = (2.0f * phase - 1.0f) + 0.5f * random.Noise();
        // A 20 ms attack, then a fade to nothing. x stays below 1 inside the buffer, so pow never
        // gets a negative base.
        const float envelope = std::min(1.0f, t / 0.02f) * std::pow(1.0f - x, 0.7f);
        out[i] = (throat(buzz) * 1.2f + nasal(buzz) * 0.4f) * envelope;
    }
    return out;
}

// Water lapping at a shore: low noise swelling with each slow wave, plus the odd drop.
void AddWater(Stereo& out, Random& random, float gain) {
    for (int side = 0; side < 2; ++side) {
        LowPass low(500.0f), lower(180.0f);
        auto& channel = side == 0 ? out.left : out.right;
        // At 0.2 Hz, 1.7 radians is about 1.35 seconds, so swells reach the right side before the
        // left.
        const float offset = float(side) * 1.7f;
        for (size_t i = 0; i < out.frames(); ++i) {
            const float t = float(i) / kRate;
            // Cubing keeps the peak at 1 but pulls the midpoint from 0.5 to 0.125: short swells,
            // long lulls.
            const float wave = std::pow(0.5f + 0.5f * std::sin(kTwoPi * 0.2f * t + offset), 3.0f);
            const float n = random.Noise();
            channel[i] += (low(n) * (0.3f + 0.9f * wave) + lower(n) * 0.6f) * gain;
        }
    }
    for (int d = 0; d < 14; ++d) {
        const float seconds = 0.09f;
        std::vector<float> drop(Frames(seconds));
        const float f = random.Range(700.0f, 1300.0f);
        float phase = 0.0f;
        for (size_t i = 0; i < drop.size(); ++i) {
            const float t = float(i) / kRate;
            phase += kTwoPi * f * (1.0f + 2.5f * t / seconds) / kRate;  // a rising "plip"
            drop[i] = std::sin(phase) * Pluck(t, 0.002f, 0.025f);
        }
        out.Add(drop, Frames(random.Range(0.0f, kRenderSeconds - 0.2f)), gain * 0.9f, random.Range(-0.8f, 0.8f));
    }
}

void AddBirds(Stereo& out, Random& random, int phrases, float lowHz, float highHz, float gain) {
    for (int p = 0; p < phrases; ++p) {
        const auto phrase = Chirps(random, random.Range(lowHz, highHz));
        // Five chirps of 0.26 seconds last 1.3, so a late phrase can overrun the buffer. Add drops
        // the excess, at a point where MakeLoop's fade-out is near zero.
        out.Add(phrase, Frames(random.Range(0.0f, kRenderSeconds - 1.0f)), gain * random.Range(0.5f, 1.0f),
                random.Range(-0.9f, 0.9f));
    }
}

// Crickets or cicadas: a high tone trilled in short bursts.
void AddInsects(Stereo& out, Random& random, float hz, float gain) {
    // Starts are at least 0.5 seconds apart and no trill is longer, so they don't overlap.
    for (float at = random.Range(0.0f, 1.0f); at < kRenderSeconds - 1.0f; at += random.Range(0.5f, 1.4f)) {
        const float seconds = random.Range(0.2f, 0.5f);
        std::vector<float> trill(Frames(seconds));
        for (size_t i = 0; i < trill.size(); ++i) {
            const float t = float(i) / kRate;
            // Only the positive half of each 32 Hz cycle sounds, giving pulses of about 16 ms with
            // equal gaps.
            const float pulses = std::max(0.0f, std::sin(kTwoPi * 32.0f * t));
            trill[i] = std::sin(kTwoPi * hz * t) * pulses * std::sin(kPi * t / seconds);
        }
        out.Add(trill, Frames(at), gain, random.Range(-0.7f, 0.7f));
    }
}

// Loop first, then level: the crossfade can change the peak, so normalising earlier could miss
// 0.7.
Stereo Finish(Stereo out) {
    MakeLoop(out, Frames(kFadeSeconds));
    Normalise(out, 0.7f);
    return out;
}

}  // namespace

Stereo JungleBirds() {
    Random random(201);
    Stereo out(Frames(kRenderSeconds));
    AddPad(out, {57, 64, 67, 71, 74}, 0.05f, 0.5f);  // A minor 9, warm and humid
    AddInsects(out, random, 4700.0f, 0.02f);
    AddBirds(out, random, 22, 1800.0f, 4200.0f, 0.22f);
    AddWind(out, random, 0.05f, 700.0f, 300.0f, 0.11f);
    return Finish(std::move(out));
}

Stereo LakeAndWater() {
    Random random(202);
    Stereo out(Frames(kRenderSeconds));
    AddPad(out, {50, 57, 62, 66, 69}, 0.05f, 0.3f);  // D major, open and calm
    AddWater(out, random, 0.35f);
    AddBirds(out, random, 5, 2200.0f, 3200.0f, 0.12f);
    return Finish(std::move(out));
}

Stereo SnowWind() {
    Random random(203);
    Stereo out(Frames(kRenderSeconds));
    AddPad(out, {52, 59, 64, 66, 71}, 0.035f, 0.2f);  // E sus2, cold
    AddWind(out, random, 0.5f, 500.0f, 350.0f, 0.09f);
    AddWind(out, random, 0.18f, 1900.0f, 700.0f, 0.17f);  // the whistle over the ridge
    // A few sparse ice-bell notes from a pentatonic scale.
    const float scale[] = {76, 78, 81, 83, 86, 88};
    // The latest start is 19 seconds and a bell lasts 2.5, so each rings out before the 22-second
    // end.
    for (int i = 0; i < 7; ++i)
        out.Add(Bell(Midi(scale[random.Next() % 6]), 2.5f, 0.6f), Frames(random.Range(0.0f, kRenderSeconds - 3.0f)),
                0.06f, random.Range(-0.6f, 0.6f));
    return Finish(std::move(out));
}

Stereo Meadow() {
    Random random(204);
    Stereo out(Frames(kRenderSeconds));
    AddPad(out, {55, 62, 67, 71, 74}, 0.05f, 0.6f);  // G major, sunny
    AddWind(out, random, 0.08f, 900.0f, 400.0f, 0.13f);
    AddInsects(out, random, 5200.0f, 0.025f);
    AddBirds(out, random, 12, 2500.0f, 3800.0f, 0.16f);
    return Finish(std::move(out));
}

Stereo RavensAtDusk() {
    Random random(205);
    Stereo out(Frames(kRenderSeconds));
    AddPad(out, {38, 45, 50, 53, 57}, 0.06f, 0.15f);  // D minor, low and dark
    AddWind(out, random, 0.12f, 350.0f, 200.0f, 0.07f);
    // Two or three caws at a time, from different trees.
    for (float at = 1.0f; at < kRenderSeconds - 3.0f; at += random.Range(3.0f, 5.5f)) {
        const float pan = random.Range(-0.8f, 0.8f);
        const int calls = 2 + int(random.Unit() * 2);
        float t = at;
        for (int c = 0; c < calls; ++c) {
            const auto caw = Caw(random);
            out.Add(caw, Frames(t), 0.16f, pan);
            // The next call waits for this one to end plus a short pause. Three calls take at most
            // 3 * 0.42 + 2 * 0.3 = 1.86 seconds, so a group starting before 19 fits.
            t += float(caw.size()) / kRate + random.Range(0.12f, 0.3f);
        }
    }
    AddInsects(out, random, 3900.0f, 0.012f);
    return Finish(std::move(out));
}

}  // namespace synth
