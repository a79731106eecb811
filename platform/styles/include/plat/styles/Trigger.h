#pragma once
// A trigger of a style animation: conditions "State=value" separated by ";", as in
// "IsMouseOver=true;IsPressed=false". It matches when every condition holds; values are
// "true" or "false" in any letter case, and states are read through StateValue().

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class TControl;
}

namespace plat::styles {

class Trigger {
public:
    Trigger() = default;

    // Nullopt, with the reason in `error`, when a condition is not "State=true|false".
    // Blanks around names and values and empty conditions (a trailing ";") are allowed.
    static std::optional<Trigger> parse(std::string_view text, std::string* error = nullptr);

    bool empty() const { return conditions_.empty(); }
    // Whether one of the conditions reads this state (names compare ignoring ASCII case).
    bool names(std::string_view state) const;
    // Every condition holds; a state the control does not have never holds.
    bool matches(const TControl& states) const;

private:
    struct Condition {
        std::string state;
        bool value;
    };
    std::vector<Condition> conditions_;
};

}  // namespace plat::styles
