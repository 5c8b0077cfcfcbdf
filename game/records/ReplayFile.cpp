#include "game/records/ReplayFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Time.h"
#include "engine/store/Deflate.h"
#include "game/persistence/GameConstants.h"

namespace game {

namespace {

constexpr std::array<uint8_t, 8> kMagic{'S', 'K', 'R', 'V', 'R', 'P', 'L', 0x1a};
constexpr size_t kFixedHeader = 45;
constexpr size_t kSplitBytes = 5;
constexpr size_t kChecksumBytes = 4;
constexpr int kMaxBodies = 64;
constexpr int kMaxVehicles = 64;
constexpr size_t kMaxSplits = 32;
// The longest countdown a level may have (an hour) plus the seconds after its end.
constexpr uint32_t kMaxSteps = 3605 * 50;
constexpr int kValuesPerBody = 7;
constexpr float kPositionScale = 1024.0f;
constexpr float kRotationScale = 32767.0f;
// The outcome byte's top bit: a cheat changed the run.
constexpr uint8_t kCheatedBit = 0x80;

enum InputBits : uint8_t {
    Accelerate = 1, Brake = 2, Left = 4, Right = 8, LeftOrRight = 16, Unstick = 32, TiltChanged = 64
};

class Writer {
public:
    std::vector<uint8_t> bytes;
    void U8(uint8_t v) { bytes.push_back(v); }
    void U16(uint16_t v) { Le(v, 2); }
    void U32(uint32_t v) { Le(v, 4); }
    void I64(int64_t v) { Le(static_cast<uint64_t>(v), 8); }
    void F32(float v) {
        uint32_t raw;
        std::memcpy(&raw, &v, 4);
        U32(raw);
    }
    void Varint(uint64_t v) {
        while (v >= 0x80) {
            U8(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        U8(static_cast<uint8_t>(v));
    }
    void Signed(int64_t v) { Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }

private:
    void Le(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
};

// Reads with a bound check on every byte; once anything runs past the end, every later read
// yields zero and ok() stays false.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : _data(data), _size(size) {}
    bool ok() const { return _ok; }
    bool atEnd() const { return _at == _size; }
    size_t position() const { return _at; }
    uint8_t U8() { return static_cast<uint8_t>(Le(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Le(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Le(4)); }
    int64_t I64() { return static_cast<int64_t>(Le(8)); }
    float F32() {
        uint32_t raw = U32();
        float v;
        std::memcpy(&v, &raw, 4);
        return v;
    }
    uint64_t Varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = U8();
            if (!_ok) return 0;
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        _ok = false;  // longer than any 64-bit value
        return 0;
    }
    int64_t Signed() {
        uint64_t z = Varint();
        return static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
    }

private:
    uint64_t Le(int n) {
        if (!_ok || _size - _at < static_cast<size_t>(n)) {
            _ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(_data[_at + i]) << (8 * i);
        _at += n;
        return v;
    }
    const uint8_t* _data;
    size_t _size;
    size_t _at = 0;
    bool _ok = true;
};

using Quantised = std::array<int32_t, kValuesPerBody>;

int32_t QuantiseValue(float v, float scale) {
    double q = std::round(static_cast<double>(v) * scale);
    if (!std::isfinite(q)) return 0;
    return static_cast<int32_t>(std::clamp(q, -2.0e9, 2.0e9));
}

Quantised Quantise(const BodyPose& pose) {
    glm::quat r = pose.rotation;
    float length = glm::length(r);
    r = length > 0.0f && std::isfinite(length) ? r / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (r.w < 0.0f) r = -r;  // q and -q turn the same way: keep one, so steps stay close
    return {QuantiseValue(pose.position.x, kPositionScale), QuantiseValue(pose.position.y, kPositionScale),
            QuantiseValue(pose.position.z, kPositionScale), QuantiseValue(r.x, kRotationScale),
            QuantiseValue(r.y, kRotationScale),          QuantiseValue(r.z, kRotationScale),
            QuantiseValue(r.w, kRotationScale)};
}

BodyPose Dequantise(const Quantised& q) {
    BodyPose pose;
    pose.position = glm::vec3(q[0], q[1], q[2]) / kPositionScale;
    glm::quat r(static_cast<float>(q[6]), static_cast<float>(q[3]), static_cast<float>(q[4]), static_cast<float>(q[5]));
    float length = glm::length(r);
    pose.rotation = length > 0.0f ? r / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return pose;
}

uint8_t InputByte(const ReplayStep& step, bool tiltChanged) {
    const MotorcycleInput& in = step.input;
    return static_cast<uint8_t>((in.accelerate ? Accelerate : 0) | (in.brake ? Brake : 0) | (in.left ? Left : 0) |
                                (in.right ? Right : 0) | (in.leftOrRight ? LeftOrRight : 0) |
                                (step.unstick ? Unstick : 0) | (tiltChanged ? TiltChanged : 0));
}

std::vector<uint8_t> EncodeSteps(const Replay& replay) {
    Writer w;
    std::vector<Quantised> last(replay.bodyCount), beforeLast(replay.bodyCount);
    float tilt = 0.0f;
    for (size_t s = 0; s < replay.steps.size(); ++s) {
        const ReplayStep& step = replay.steps[s];
        bool tiltChanged = step.input.tilt != tilt;
        w.U8(InputByte(step, tiltChanged));
        if (tiltChanged) w.F32(tilt = step.input.tilt);
        const BodyPose* poses = replay.PosesAt(s);
        for (int b = 0; b < replay.bodyCount; ++b) {
            Quantised q = Quantise(poses[b]);
            for (int c = 0; c < kValuesPerBody; ++c) {
                int64_t predicted = s == 0 ? 0 : s == 1 ? last[b][c] : 2 * int64_t{last[b][c]} - beforeLast[b][c];
                w.Signed(q[c] - predicted);
            }
            beforeLast[b] = last[b];
            last[b] = q;
        }
    }
    return std::move(w.bytes);
}

bool DecodeSteps(const std::vector<uint8_t>& raw, Replay& replay, uint32_t stepCount) {
    Reader r(raw.data(), raw.size());
    std::vector<Quantised> last(replay.bodyCount), beforeLast(replay.bodyCount);
    replay.steps.resize(stepCount);
    replay.poses.resize(static_cast<size_t>(stepCount) * replay.bodyCount);
    float tilt = 0.0f;
    for (uint32_t s = 0; s < stepCount && r.ok(); ++s) {
        uint8_t bits = r.U8();
        if (bits & 0x80) return false;
        if (bits & TiltChanged) tilt = r.F32();
        if (!std::isfinite(tilt) || std::abs(tilt) > 16.0f) return false;
        ReplayStep& step = replay.steps[s];
        step.input = {static_cast<bool>(bits & Accelerate), static_cast<bool>(bits & Brake),
                      static_cast<bool>(bits & Left),       static_cast<bool>(bits & Right),
                      static_cast<bool>(bits & LeftOrRight), tilt};
        step.unstick = bits & Unstick;
        for (int b = 0; b < replay.bodyCount; ++b) {
            Quantised q;
            for (int c = 0; c < kValuesPerBody; ++c) {
                int64_t predicted = s == 0 ? 0 : s == 1 ? last[b][c] : 2 * int64_t{last[b][c]} - beforeLast[b][c];
                int64_t residual = r.Signed();
                // A value outside what Encode can write means the data is not ours.
                if (residual > (int64_t{1} << 40) || residual < -(int64_t{1} << 40)) return false;
                int64_t value = predicted + residual;
                if (value > 2'000'000'000 || value < -2'000'000'000) return false;
                q[c] = static_cast<int32_t>(value);
            }
            beforeLast[b] = last[b];
            last[b] = q;
            replay.poses[static_cast<size_t>(s) * replay.bodyCount + b] = Dequantise(q);
        }
    }
    return r.ok() && r.atEnd();
}

struct Layout {
    uint32_t stepCount = 0;
    uint32_t rawSize = 0;
    uint32_t packedSize = 0;
    size_t payloadAt = 0;
};

std::optional<Layout> ReadHeader(const std::vector<uint8_t>& bytes, Replay& replay, std::string& error) {
    auto fail = [&](const char* why) -> std::optional<Layout> {
        error = why;
        return std::nullopt;
    };
    if (bytes.size() < kFixedHeader + kChecksumBytes) return fail("too short for a replay (cut off?)");
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return fail("not a replay file");
    Reader r(bytes.data() + kMagic.size(), bytes.size() - kMagic.size());
    uint16_t format = r.U16();
    if (format != ReplayFile::kFormatVersion) return fail("a replay format this version of the game cannot read");
    // The checksum first: past it, every field is what the game wrote.
    size_t body = bytes.size() - kChecksumBytes;
    Reader tail(bytes.data() + body, kChecksumBytes);
    if (tail.U32() != engine::Crc32({bytes.data(), body})) return fail("damaged (the checksum does not match)");
    replay.physicsVersion = r.U16();
    replay.level = r.U8();
    replay.vehicle = r.U8();
    uint8_t outcome = r.U8();
    replay.bodyCount = r.U8();
    replay.date = r.I64();
    Layout layout;
    layout.stepCount = r.U32();
    replay.startSteps = r.U32();
    replay.timeSteps = r.U32();
    size_t splitCount = r.U8();
    layout.rawSize = r.U32();
    layout.packedSize = r.U32();
    if (replay.level < 0 || replay.level >= GameConstants::MaxLevelCount) return fail("made for a level the game does not have");
    if (replay.vehicle >= kMaxVehicles) return fail("made for a bike the game does not have");
    replay.cheated = outcome & kCheatedBit;
    outcome &= static_cast<uint8_t>(~kCheatedBit);
    if (outcome > static_cast<uint8_t>(ReplayOutcome::TimedOut)) return fail("an unknown outcome");
    replay.outcome = static_cast<ReplayOutcome>(outcome);
    if (replay.bodyCount < 1 || replay.bodyCount > kMaxBodies) return fail("a vehicle with an impossible number of parts");
    if (layout.stepCount < 1 || layout.stepCount > kMaxSteps) return fail("an impossible length");
    if (replay.startSteps > kMaxSteps || replay.timeSteps > 2 * kMaxSteps) return fail("an impossible level time");
    if (splitCount > kMaxSplits) return fail("too many checkpoints");
    size_t perStepMost = 5 + static_cast<size_t>(replay.bodyCount) * kValuesPerBody * 10;
    if (layout.rawSize < layout.stepCount || layout.rawSize > layout.stepCount * perStepMost)
        return fail("an impossible size of its steps");
    for (size_t i = 0; i < splitCount; ++i) {
        int index = r.U8();
        uint32_t step = r.U32();
        replay.splits.emplace_back(index, step);
    }
    layout.payloadAt = kMagic.size() + r.position();
    if (!r.ok() || layout.payloadAt + layout.packedSize != body) return fail("its sizes do not add up (cut off?)");
    return layout;
}

}  // namespace

float Replay::Seconds(uint32_t steps) { return static_cast<float>(steps) * engine::Time::fixedDeltaTime; }

BodyPose ReplayFile::Quantised(const BodyPose& pose) { return Dequantise(Quantise(pose)); }

std::vector<uint8_t> ReplayFile::Encode(const Replay& replay) {
    std::vector<uint8_t> raw = EncodeSteps(replay);
    std::vector<uint8_t> packed = engine::Deflate(raw);
    Writer w;
    w.bytes.assign(kMagic.begin(), kMagic.end());
    w.U16(kFormatVersion);
    w.U16(replay.physicsVersion);
    w.U8(static_cast<uint8_t>(replay.level));
    w.U8(static_cast<uint8_t>(replay.vehicle));
    w.U8(static_cast<uint8_t>(static_cast<uint8_t>(replay.outcome) | (replay.cheated ? kCheatedBit : 0)));
    w.U8(static_cast<uint8_t>(replay.bodyCount));
    w.I64(replay.date);
    w.U32(static_cast<uint32_t>(replay.steps.size()));
    w.U32(replay.startSteps);
    w.U32(replay.timeSteps);
    size_t splits = std::min(replay.splits.size(), kMaxSplits);
    w.U8(static_cast<uint8_t>(splits));
    w.U32(static_cast<uint32_t>(raw.size()));
    w.U32(static_cast<uint32_t>(packed.size()));
    for (size_t i = 0; i < splits; ++i) {
        w.U8(static_cast<uint8_t>(replay.splits[i].first));
        w.U32(replay.splits[i].second);
    }
    w.bytes.insert(w.bytes.end(), packed.begin(), packed.end());
    w.U32(engine::Crc32(w.bytes));
    return std::move(w.bytes);
}

std::optional<Replay> ReplayFile::DecodeHeader(const std::vector<uint8_t>& bytes, std::string& error) {
    Replay replay;
    if (!ReadHeader(bytes, replay, error)) return std::nullopt;
    return replay;
}

std::optional<Replay> ReplayFile::Decode(const std::vector<uint8_t>& bytes, std::string& error) {
    Replay replay;
    std::optional<Layout> layout = ReadHeader(bytes, replay, error);
    if (!layout) return std::nullopt;
    std::vector<uint8_t> raw;
    if (!engine::Inflate({bytes.data() + layout->payloadAt, layout->packedSize}, layout->rawSize, raw)) {
        error = "damaged (its steps do not unpack)";
        return std::nullopt;
    }
    if (!DecodeSteps(raw, replay, layout->stepCount)) {
        error = "damaged (its steps do not read)";
        return std::nullopt;
    }
    return replay;
}

bool ReplayFile::Save(const Replay& replay, const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes = Encode(replay);
    // Written beside and renamed over, so a crash mid-write never leaves half a replay.
    std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + path;
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path;
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::optional<Replay> ReplayFile::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    // Bounded: nothing the game writes comes near this, and a huge foreign file is not read whole.
    constexpr std::streamsize kMostBytes = 64 << 20;
    std::vector<uint8_t> bytes;
    char chunk[65536];
    while (in && static_cast<std::streamsize>(bytes.size()) <= kMostBytes) {
        in.read(chunk, sizeof chunk);
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
    if (static_cast<std::streamsize>(bytes.size()) > kMostBytes) {
        error = "too large for a replay";
        return std::nullopt;
    }
    return Decode(bytes, error);
}

}  // namespace game
