/*
 * Translates the program's roles and states into AT-SPI numbers and names through two constant
 * tables. The enum value itself is the index into its table, so a lookup is a plain array access
 * and the order of the rows carries the meaning. States arrive as a bit set in the program's own
 * numbering, and stateWords moves each set bit to its AT-SPI position. Nothing here changes after
 * compilation, so the functions can be called from either thread without the bridge's mutex.
 */
#include "AtspiMapping.h"

#include <utility>

namespace plat::host::atspi {

namespace {

// A row does not say which AccessRole it belongs to; only its position does, so a role inserted in
// the middle of the enum needs its row at the same place.
struct RoleEntry {
    std::uint32_t number;
    const char* name;
};

// In the order of AccessRole.
constexpr RoleEntry kRoles[] = {
    {23, "frame"},           {16, "dialog"},      {2, "alert"},         {34, "menu bar"},
    {33, "menu"},            {35, "menu item"},   {8, "check menu item"}, {45, "radio menu item"},
    {50, "separator"},       {39, "panel"},       {99, "grouping"},     {29, "label"},
    {43, "push button"},     {62, "toggle button"}, {7, "check box"},   {44, "radio button"},
    {11, "combo box"},       {31, "list"},        {32, "list item"},    {51, "slider"},
    {42, "progress bar"},    {61, "text"},        {54, "status bar"},   {48, "scroll bar"},
};
// Compares the count only: two swapped rows would still compile and report wrong roles. ScrollBar
// stands for the last role, so a role added after it has to take its place here.
static_assert(std::size(kRoles) == static_cast<std::size_t>(AccessRole::ScrollBar) + 1, "one entry per role");

// Two numberings meet here: the row's position is the bit in AccessStates, while `number` is the
// bit in the AT-SPI set.
struct StateEntry {
    // Has to stay below 64, because stateWords divides it by 32 to index an array of two words.
    std::uint32_t number;
    const char* name;
};

// In the order of AccessState.
constexpr StateEntry kStates[] = {
    {8, "enabled"},    {24, "sensitive"},  {30, "visible"},    {25, "showing"},  {11, "focusable"},
    {12, "focused"},   {41, "checkable"},  {4, "checked"},     {20, "pressed"},  {23, "selected"},
    {22, "selectable"}, {9, "expandable"}, {10, "expanded"},   {5, "collapsed"}, {7, "editable"},
    {26, "single-line"}, {16, "modal"},    {1, "active"},      {14, "horizontal"},
};
// Guards the loop in stateWords as well as stateName: a state without a row would be dropped from
// the set without notice. As with the roles, the order is not checked.
static_assert(std::size(kStates) == static_cast<std::size_t>(AccessState::Horizontal) + 1, "one entry per state");

}  // namespace

// There is no bounds check, so `role` must be a real enumerator; ScrollBar, the last, reads row 23
// and gives 48.
std::uint32_t roleNumber(AccessRole role) { return kRoles[static_cast<std::size_t>(role)].number; }
// The pointer is to a string literal, so it stays valid for the whole run and is not to be freed.
const char* roleName(AccessRole role) { return kRoles[static_cast<std::size_t>(role)].name; }
const char* stateName(AccessState state) { return kStates[static_cast<std::size_t>(state)].name; }

std::array<std::uint32_t, 2> stateWords(AccessStates states) {
    std::array<std::uint32_t, 2> words{0, 0};
    // Focused is row 5 with number 12, so bit 5 of `states` sets bit 12 of word 0 (0x1000).
    // Checkable is row 6 with number 41: 41 / 32 is 1 and 41 % 32 is 9, so it sets bit 9 of word 1
    // (0x200). It is the only row that reaches the second word.
    for (std::size_t i = 0; i < std::size(kStates); ++i)
        if (states & (AccessStates{1} << i)) words[kStates[i].number / 32] |= 1u << (kStates[i].number % 32);
    return words;
}

}  // namespace plat::host::atspi
