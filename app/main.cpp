/*
 * Sets up the application, creates its form, then runs it.
 */
#include "Unit1.h"
#include "plat/runtime/TApplication.h"

int main() {
    plat::Application->Initialize();
    plat::Application->CreateForm(showcase::Form1);
    plat::Application->Run();
    return 0;
}
