// The real program's command line: what it says and how it ends for each kind of mistake,
// before any window (no display is given, so one would fail otherwise), and --help.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>

#include "ProgramRun.h"
#include "StyleFiles.h"

namespace showcase::testing {
namespace {

struct Case {
    const char* what;
    std::vector<std::string> arguments;  // "{dir}" stands for a fresh folder
    int exitCode;
    const char* saysOnError;  // on standard error, "" for nothing
    const char* saysOnOutput;
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, EndsAsItShould) {
    const Case& c = GetParam();
    TemporaryFolder folder;
    // A folder others may enter, holding a file nobody but its owner may read and a folder
    // anyone may read.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_exec);
    const std::filesystem::path locked = folder.path() / "locked.style";
    writeFile(locked, flatBook("xFF204060", "xFF3070A0"));
    chmod(locked.c_str(), 0);
    std::filesystem::create_directory(folder.path() / "sub");
    const auto inFolder = [&](std::string text) {
        if (const auto at = text.find("{dir}"); at != std::string::npos) text.replace(at, 5, folder.path().string());
        return text;
    };
    std::vector<std::string> argv{SHOWCASE_PATH};
    for (const std::string& a : c.arguments) argv.push_back(inFolder(a));
    const ProgramRun run = runProgram(argv, true);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (*c.saysOnError) EXPECT_NE(run.err.find(inFolder(c.saysOnError)), std::string::npos) << run.err;
    else EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find(c.saysOnOutput), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        Case{"help", {"--help"}, 0, "", "--style FILE"},
        Case{"help names the sheet", {"-h"}, 0, "", "--sheet OUT.png"},
        Case{"unknown option", {"--colour"}, 2, "showcase: unknown option '--colour'\nTry 'showcase --help'.", ""},
        Case{"stray argument", {"my.style"}, 2, "unexpected argument 'my.style'", ""},
        Case{"style without a file", {"--style"}, 2, "--style needs a value", ""},
        Case{"missing file", {"--style", "{dir}/none.style"}, 2,
             "cannot read the style file '{dir}/none.style': No such file or directory", ""},
        Case{"unreadable file", {"--style", "{dir}/locked.style"}, 2,
             "cannot read the style file '{dir}/locked.style': Permission denied", ""},
        Case{"a folder", {"--style={dir}/sub"}, 2, "cannot read the style file '{dir}/sub': it is a folder", ""},
        Case{"a device", {"--style", "/dev/null"}, 2, "'/dev/null': it is not a regular file", ""},
        Case{"scale without a sheet", {"--scale", "2"}, 2, "--scale is only for --sheet", ""},
        Case{"scale out of range", {"--sheet", "{dir}/s.png", "--scale", "9"}, 2,
             "--scale must be a number from 0.5 to 8, not '9'", ""},
        Case{"scale in a locale's notation", {"--sheet", "{dir}/s.png", "--scale", "1,5"}, 2,
             "--scale must be a number from 0.5 to 8, not '1,5'", ""}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
}  // namespace showcase::testing
