#include "Unit1.h"
#include "plat/host/SdlHost.h"
#include "plat/runtime/TApplication.h"

int main() {
    plat::Application->OpenHostWith(plat::host::SdlHost::Opener());
    plat::Application->Initialize();
    plat::Application->CreateForm(showcase::Form1);
    plat::Application->Run();
    return 0;
}
