#pragma once
// The parts a styled control takes from its look, stated once per class beside its class
// information: each part's StyleName, the class it must be, whether the control needs it,
// and where a missing one comes from. Applying a look fills the control's slots from the
// declaration; a required part the look lacks is kept for the diagnostics, which name it
// with the book and the key of the look.
//
//   const LookContract& TProgressBar::LookParts() const {
//       static const LookContract parts = LookContract::Of<TProgressBar>()
//           .part<&TProgressBar::trackPart_>("track", PartNeed::Optional)
//           .part<&TProgressBar::indicatorPart_>("indicator", PartNeed::Required)
//           .build();
//       return parts;
//   }

#include <string_view>
#include <type_traits>
#include <vector>

#include "plat/core/ClassInfo.h"

namespace plat {

class TElement;
class TStyledControl;

enum class PartNeed : unsigned char { Required, Optional };
// Where a part the look lacks comes from: nowhere, or the same part of the default style's
// look for the control (read only, so its slot is a pointer to const).
enum class PartSource : unsigned char { LookOnly, DefaultStyle };

struct LookPart {
    std::string_view name;
    const ClassInfo* kind;
    PartNeed need;
    PartSource missing;
    // Stores the found part (or null) in the control's slot.
    void (*bind)(TStyledControl& control, const TElement* part);
};

class LookContract {
public:
    template <class C>
    class Builder;
    template <class C>
    static Builder<C> Of() {
        return Builder<C>{};
    }

    const std::vector<LookPart>& Parts() const { return parts_; }
    bool empty() const { return parts_.empty(); }

private:
    std::vector<LookPart> parts_;
};

template <class C>
class LookContract::Builder {
public:
    // `Slot`: a member pointer to a pointer of the part's class, e.g. &C::textPart_.
    template <auto Slot>
    Builder& part(std::string_view name, PartNeed need, PartSource missing = PartSource::LookOnly) {
        using Pointer = std::remove_cvref_t<decltype(std::declval<C&>().*Slot)>;
        using Part = std::remove_cv_t<std::remove_pointer_t<Pointer>>;
        static_assert(std::is_pointer_v<Pointer>, "a part's slot holds a pointer");
        contract_.parts_.push_back(LookPart{name, &Part::StaticClass(), need, missing, [](TStyledControl& control, const TElement* found) {
            // The declaration has checked the part's class; a default style's part is only read.
            static_cast<C&>(control).*Slot = const_cast<Pointer>(static_cast<const Part*>(found));
        }});
        return *this;
    }
    LookContract build() { return std::move(contract_); }

private:
    LookContract contract_;
};

}  // namespace plat
