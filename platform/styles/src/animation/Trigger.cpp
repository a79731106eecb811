/*
 * Parses conditions such as "a=true; b=false" into two bit sets: mask_ holds the states named,
 * wanted_ those of them that must be on. Matching then works on a control's state bits without
 * touching the text again.
 */
#include "plat/styles/Trigger.h"

#include "plat/core/ClassInfo.h"
#include "plat/scene/TControl.h"

namespace plat::styles {

namespace {
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<Trigger> Trigger::parse(std::string_view text, std::string* error) {
    Trigger trigger;
    // The error text is written only on refusal, and may be null.
    auto refuse = [&](std::string_view condition, const char* why) -> std::optional<Trigger> {
        if (error) *error = "trigger condition \"" + std::string(condition) + "\": " + why;
        return std::nullopt;
    };
    while (!text.empty()) {
        const std::size_t semicolon = text.find(';');
        const std::string_view condition = trimmed(text.substr(0, semicolon));
        text = semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
        // Empty pieces are skipped, so a trailing semicolon does no harm.
        if (condition.empty()) continue;
        // Splits at the first "=", so "a=b=true" is refused for its value "b=true".
        const std::size_t eq = condition.find('=');
        if (eq == std::string_view::npos) return refuse(condition, "no \"=\" between state and value");
        const std::string_view state = trimmed(condition.substr(0, eq));
        const std::string_view value = trimmed(condition.substr(eq + 1));
        if (state.empty()) return refuse(condition, "no state named");
        bool expected;
        if (equalsIgnoringAsciiCase(value, "true")) expected = true;
        else if (equalsIgnoringAsciiCase(value, "false")) expected = false;
        else return refuse(condition, "the value must be true or false");
        trigger.any_ = true;
        const std::optional<ControlState> named = stateNamed(state);
        if (!named) {
            // An unknown state is no syntax error: the trigger is flagged and the remaining
            // conditions are still checked.
            trigger.unknown_ = true;
            continue;
        }
        const StateBits bit = stateBit(*named);
        // The same state wanted both ways can never hold.
        if ((trigger.mask_ & bit) && ((trigger.wanted_ & bit) != 0) != expected) trigger.unknown_ = true;
        // With a as bit 1 and b as bit 2, "a=true;b=false" ends with mask_ 3 and wanted_ 1.
        trigger.mask_ |= bit;
        if (expected) trigger.wanted_ |= bit;
    }
    return trigger;
}

// A name that is no known state gives false, even if the trigger's text contained it.
bool Trigger::names(std::string_view state) const {
    const std::optional<ControlState> named = stateNamed(state);
    return named && names(*named);
}

bool Trigger::matches(const TControl& states) const { return matches(states.States(), states.KnownStates()); }

}  // namespace plat::styles
