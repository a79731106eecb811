#include <cstdio>
#include <optional>

#include "CommandLine.h"
#include "ReviewSheet.h"
#include "StyleWorkbench.h"
#include "Unit1.h"
#include "plat/core/Resources.h"
#include "plat/host/SdlHost.h"
#include "plat/runtime/TApplication.h"

int main(int argc, char** argv) {
    const showcase::CommandLineParse parse =
        showcase::parseCommandLine({const_cast<const char* const*>(argv) + (argc > 0 ? 1 : 0),
                                    static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
    if (!parse.error.empty()) {
        std::fprintf(stderr, "showcase: %s\nTry 'showcase --help'.\n", parse.error.c_str());
        return showcase::kUsageExitCode;
    }
    if (parse.line.help) {
        std::fputs(showcase::usageText().c_str(), stdout);
        return 0;
    }
    if (parse.line.sheet) return showcase::writeReviewSheet(parse.line);
    // The window system the program runs on: the real one.
    plat::Application->OpenHostWith(plat::host::SdlHost::Opener(std::string(plat::resources::find("app-id"))));
    // The window's own life: three calls, with a style author's books put in once it is built.
    std::optional<showcase::StyleWorkbench> workbench;
    if (!parse.line.styles.empty()) {
        workbench.emplace(parse.line.styles);
        plat::Application->OnFormsCreated([&] { workbench->Attach(*showcase::Form1); });
    }
    plat::Application->Initialize();
    plat::Application->CreateForm(showcase::Form1);
    plat::Application->Run();
    return 0;
}
