/*
 * Publishes a key's position and value as properties, so that style text and cloning can fill the
 * keys AddKey makes.
 */
#include "plat/styles/TFloatKey.h"

namespace plat {

const ClassInfo& TFloatKey::StaticClass() {
    static const ClassInfo info = ClassBuilder<TFloatKey>("TFloatKey", nullptr)
                                      .property<&TFloatKey::Key, &TFloatKey::SetKey>("Key")
                                      .property<&TFloatKey::Value, &TFloatKey::SetValue>("Value")
                                      .build();
    return info;
}

}  // namespace plat
