/*
 * Keeps providers sorted by order and, within one order, by time of registration. Add and Remove
 * edit the entries and then rebuild a separate list of bare pointers, which InOrder returns by
 * reference. A loop over that list must not add or remove providers, because the rebuild clears
 * and refills the same vector.
 */
#include "engine/render/UIDrawListProvider.h"

#include <algorithm>

namespace engine {
namespace {
struct Registered {
    UIDrawListProvider* provider;
    int order;
    long sequence;
};
std::vector<Registered>& Entries() {
    static std::vector<Registered> entries;
    return entries;
}
std::vector<UIDrawListProvider*>& Ordered() {
    static std::vector<UIDrawListProvider*> ordered;
    return ordered;
}
long g_sequence = 0;

void Rebuild() {
    auto& entries = Entries();
    std::stable_sort(entries.begin(), entries.end(), [](const Registered& a, const Registered& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    auto& ordered = Ordered();
    ordered.clear();
    for (auto& e : entries) ordered.push_back(e.provider);
}
}  // namespace

void UIDrawListProviders::Add(UIDrawListProvider* provider, int order) {
    if (!provider) return;
    // Dropping the old entry first prevents duplicates; the new sequence number puts a provider
    // added again last among those of equal order.
    std::erase_if(Entries(), [provider](const Registered& e) { return e.provider == provider; });
    Entries().push_back({provider, order, g_sequence++});
    Rebuild();
}

void UIDrawListProviders::Remove(UIDrawListProvider* provider) {
    std::erase_if(Entries(), [provider](const Registered& e) { return e.provider == provider; });
    Rebuild();
}

const std::vector<UIDrawListProvider*>& UIDrawListProviders::InOrder() { return Ordered(); }

void UIDrawListProviders::Clear() {
    Entries().clear();
    Ordered().clear();
}

}  // namespace engine
