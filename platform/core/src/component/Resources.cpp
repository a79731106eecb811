/*
 * Looks up resource bytes by key through the registered providers, asked in the order they were
 * added until one gives a non-empty view.
 */
#include "plat/core/Resources.h"

#include <algorithm>
#include <vector>

namespace plat::resources {

namespace {
std::vector<Provider>& providers() {
    static std::vector<Provider> list;
    return list;
}
}  // namespace

void addProvider(Provider provider) {
    auto& list = providers();
    // A provider added twice is asked once.
    if (std::find(list.begin(), list.end(), provider) == list.end()) list.push_back(provider);
}

std::string_view find(std::string_view key) {
    for (Provider p : providers())
        if (std::string_view bytes = p(key); !bytes.empty()) return bytes;
    return {};
}

}  // namespace plat::resources
