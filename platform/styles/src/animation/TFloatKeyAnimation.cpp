/*
 * Drives a float property through a list of keys instead of one start and stop pair. Loading and
 * cloning add keys one by one and then call KeysDone, which sorts them; ValueAt relies on that
 * order.
 */
#include "plat/styles/TFloatKeyAnimation.h"

#include <algorithm>

namespace plat {

const ClassInfo& TFloatKeyAnimation::StaticClass() {
    using A = TFloatKeyAnimation;
    static const ClassInfo info = ClassBuilder<A>("TFloatKeyAnimation", &TAnimation::StaticClass())
                                      .creatable()
                                      .collection<TFloatKey, &A::ClearKeys, &A::AddKey, &A::KeysDone>("Keys")
                                      .build();
    return info;
}

TFloatKeyAnimation::TFloatKeyAnimation(TComponent* owner) : TAnimation(owner) {}

TFloatKeyAnimation::~TFloatKeyAnimation() = default;

TFloatKey* TFloatKeyAnimation::Keys(int index) const {
    if (index < 0 || index >= KeyCount()) return nullptr;
    return keys_[static_cast<std::size_t>(index)].get();
}

// The animation owns the key; the returned pointer stays valid as the list grows, since only the
// owning pointers move.
TFloatKey* TFloatKeyAnimation::AddKey() {
    keys_.push_back(std::make_unique<TFloatKey>());
    return keys_.back().get();
}

void TFloatKeyAnimation::KeysDone() {
    // Keys may be written in any order; the run passes them in order.
    std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a->Key() < b->Key(); });
}

// Holds the first value before the first key and the last one after the last. Keys 0.5 = 30 and 1
// = 20 give 25 at 0.75. Two keys at one position make a step: the first written applies there, the
// second just past it.
std::optional<float> TFloatKeyAnimation::ValueAt(float t) const {
    if (keys_.empty()) return std::nullopt;
    if (t <= keys_.front()->Key()) return keys_.front()->Value();
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const TFloatKey& a = *keys_[i - 1];
        const TFloatKey& b = *keys_[i];
        if (t > b.Key()) continue;
        const float span = b.Key() - a.Key();
        if (!(span > 0)) return b.Value();
        return a.Value() + (b.Value() - a.Value()) * (t - a.Key()) / span;
    }
    return keys_.back()->Value();
}

void TFloatKeyAnimation::ApplyValue(float t) {
    if (auto v = ValueAt(t)) Target().setFloat(*v);
}

// Cloning reads the keys here; the pointers are borrowed.
std::vector<const TObject*> TFloatKeyAnimation::CollectionItems(std::string_view name) const {
    std::vector<const TObject*> items;
    if (!equalsIgnoringAsciiCase(name, "Keys")) return items;
    for (const auto& k : keys_) items.push_back(k.get());
    return items;
}

}  // namespace plat
