#include "engine/ui/FocusSearch.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace engine {

namespace {

glm::vec2 Axis(FocusDirection direction) {
    switch (direction) {
        case FocusDirection::Up: return {0.0f, 1.0f};   // canvas units run y up
        case FocusDirection::Down: return {0.0f, -1.0f};
        case FocusDirection::Left: return {-1.0f, 0.0f};
        case FocusDirection::Right: return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

// Distance between the two rectangles' extents on one axis (0 when they overlap on it).
float Gap(const CanvasRect& a, const CanvasRect& b, int axis) {
    return std::max({0.0f, b.min[axis] - a.max[axis], a.min[axis] - b.max[axis]});
}

}  // namespace

std::optional<size_t> FindInDirection(const CanvasRect& from, std::span<const CanvasRect> candidates,
                                      FocusDirection direction) {
    const glm::vec2 axis = Axis(direction);
    const int along = axis.x != 0.0f ? 0 : 1;
    const int across = 1 - along;
    std::optional<size_t> best;
    float bestScore = 0.0f;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const CanvasRect& c = candidates[i];
        const float ahead = glm::dot(c.center() - from.center(), axis);
        if (ahead <= 1.0f) continue;
        // Beside the way, not ahead: a button that starts level with this one's far edge and
        // sits off to the side is not "to the right" of it.
        const float edge = axis[along] > 0.0f ? from.max[along] : from.min[along];
        const bool pastEdge = (c.center()[along] - edge) * axis[along] > 0.0f;
        if (!pastEdge && Gap(from, c, across) > 0.0f) continue;
        // Edge gaps rather than centre distances: a wide button right below counts as right below.
        // Ties (two buttons both under a wide one) go to the one more in line.
        const float offLine = std::abs(c.center()[across] - from.center()[across]);
        const float score = Gap(from, c, along) + ahead * 0.1f + Gap(from, c, across) * 3.0f + offLine * 0.05f;
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::optional<size_t> StepInReadingOrder(std::span<const CanvasRect> rects, std::optional<size_t> current, int step,
                                         bool rightToLeft) {
    if (rects.empty()) return std::nullopt;
    std::vector<size_t> byHeight(rects.size());
    std::iota(byHeight.begin(), byHeight.end(), size_t{0});
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [&](size_t a, size_t b) { return rects[a].center().y > rects[b].center().y; });
    // Rows: each starts at the highest rectangle left and takes those that overlap it vertically
    // by half the smaller height.
    std::vector<size_t> order;
    for (size_t first = 0; first < byHeight.size();) {
        const CanvasRect& head = rects[byHeight[first]];
        size_t end = first + 1;
        while (end < byHeight.size()) {
            const CanvasRect& r = rects[byHeight[end]];
            const float overlap = std::min(head.max.y, r.max.y) - std::max(head.min.y, r.min.y);
            if (overlap < 0.5f * std::min(head.size().y, r.size().y)) break;
            ++end;
        }
        std::stable_sort(byHeight.begin() + long(first), byHeight.begin() + long(end), [&](size_t a, size_t b) {
            return rightToLeft ? rects[a].center().x > rects[b].center().x : rects[a].center().x < rects[b].center().x;
        });
        order.insert(order.end(), byHeight.begin() + long(first), byHeight.begin() + long(end));
        first = end;
    }
    const auto n = static_cast<long>(order.size());
    if (!current) return order[step >= 0 ? 0 : order.size() - 1];
    const auto at = std::find(order.begin(), order.end(), *current);
    if (at == order.end()) return order[0];
    const long next = ((at - order.begin()) + (step >= 0 ? 1 : -1) % n + n) % n;
    return order[static_cast<size_t>(next)];
}

}  // namespace engine
