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
    auto refuse = [&](std::string_view condition, const char* why) -> std::optional<Trigger> {
        if (error) *error = "trigger condition \"" + std::string(condition) + "\": " + why;
        return std::nullopt;
    };
    while (!text.empty()) {
        const std::size_t semicolon = text.find(';');
        const std::string_view condition = trimmed(text.substr(0, semicolon));
        text = semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
        if (condition.empty()) continue;
        const std::size_t eq = condition.find('=');
        if (eq == std::string_view::npos) return refuse(condition, "no \"=\" between state and value");
        const std::string_view state = trimmed(condition.substr(0, eq));
        const std::string_view value = trimmed(condition.substr(eq + 1));
        if (state.empty()) return refuse(condition, "no state named");
        bool expected;
        if (equalsIgnoringAsciiCase(value, "true")) expected = true;
        else if (equalsIgnoringAsciiCase(value, "false")) expected = false;
        else return refuse(condition, "the value must be true or false");
        trigger.conditions_.push_back({std::string(state), expected});
    }
    return trigger;
}

bool Trigger::names(std::string_view state) const {
    for (const Condition& c : conditions_)
        if (equalsIgnoringAsciiCase(c.state, state)) return true;
    return false;
}

bool Trigger::matches(const TControl& states) const {
    if (conditions_.empty()) return false;
    for (const Condition& c : conditions_) {
        const std::optional<bool> value = states.StateValue(c.state);
        if (!value || *value != c.value) return false;
    }
    return true;
}

}  // namespace plat::styles
