#pragma once
// The AT-SPI interfaces the bridge serves, as D-Bus introspection data: GDBus checks every
// call against it before the bridge sees it.

namespace plat::host::atspi {

extern const char* const kInterfacesXml;

}  // namespace plat::host::atspi
