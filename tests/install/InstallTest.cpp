// What a user's desktop gets from `cmake --install` and from the Debian package: the files
// where desktops look for them, accepted by the desktop's own validators, naming each other
// consistently, the program stripped, and the package carrying the same tree with its
// dependencies and its copyright in Debian's machine-readable form.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Command.h"
#include "CopyrightFormat.h"

namespace install_test {
namespace {

namespace fs = std::filesystem;

// The desktop entry, the metainfo file and the icons are all named after this id, and the tests
// check that they refer to each other by it.
constexpr const char* kAppId = "org.example.Showcase";
// One icon is expected per side length, each in its own folder of the hicolor theme.
constexpr int kIconSides[] = {16, 24, 32, 48, 256};

// A file that cannot be opened reads as an empty string, so its absence shows in the caller's
// comparison and not here.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of `key` in the desktop entry's main group; empty when absent.
std::string desktopValue(const std::string& entry, const std::string& key) {
    std::smatch m;
    // The key must start its line, so looking for Icon does not stop at a longer key that merely
    // ends in it. The first matching line wins. The key goes into the pattern unescaped, so it
    // must be free of regex characters.
    const std::regex line("(^|\n)" + key + "=([^\n]*)");
    return std::regex_search(entry, m, line) ? m[2].str() : "";
}

// Width and height from a PNG's header; 0 x 0 when the bytes are not a PNG.
std::pair<int, int> pngSize(const std::string& bytes) {
    // 24 bytes are the least that hold what is read: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then 4 each for width and height. Checking the length first keeps the later reads
    // inside the string.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto be32 = [&](std::size_t at) {
        int v = 0;
        // Most significant byte first: 00 00 01 00 goes 0, 0, 1, 256. Without the cast, bytes from
        // 0x80 up could be negative where char is signed and would spoil the result.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// Every regular file below `root`, as paths relative to it.
std::set<std::string> filesBelow(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).string());
    return files;
}

// Both the plain installation and the Debian package are compared with this set. The comparison is
// for equality, so a file too many fails just like a missing one. It holds four fixed files and
// one icon per side.
std::set<std::string> expectedTree() {
    std::set<std::string> files = {
        "bin/showcase",
        std::string("share/applications/") + kAppId + ".desktop",
        std::string("share/metainfo/") + kAppId + ".metainfo.xml",
        "share/doc/showcase/copyright",
    };
    // Side 48, for example, gives a path through the folder 48x48/apps.
    for (int side : kIconSides)
        files.insert("share/icons/hicolor/" + std::to_string(side) + "x" + std::to_string(side) + "/apps/" + kAppId +
                     ".png");
    return files;
}

// The names of an ELF file's sections, as readelf lists them.
std::set<std::string> sectionNames(const fs::path& program) {
    const CommandResult r = run({SHOWCASE_READELF, "--section-headers", "--wide", program.string()});
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::set<std::string> names;
    // A line beginning "[ 1] .text" gives ".text"; the blank allowed inside the bracket is
    // readelf's padding of short numbers. The column heading "[Nr]" has no digits and is passed
    // over.
    const std::regex header(R"(^\s*\[\s*\d+\]\s+(\S+))");
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch m; std::regex_search(line, m, header)) names.insert(m[1].str());
    return names;
}

// What a stripped program no longer carries: its symbol table and its debugging information.
std::vector<std::string> unstrippedSections(const fs::path& program) {
    const std::set<std::string> names = sectionNames(program);
    // An empty list of sections would look just like a stripped program, so first make sure that
    // readelf found code at all.
    EXPECT_TRUE(names.count(".text")) << program << " was not read as a program";
    // The dynamic symbol table, .dynsym, does not count as a leftover: the loader needs it and
    // stripping keeps it.
    std::vector<std::string> kept;
    for (const std::string& name : names)
        if (name == ".symtab" || name.starts_with(".debug")) kept.push_back(name);
    return kept;
}

// The shared libraries a program asks the loader for.
std::vector<std::string> neededLibraries(const fs::path& program) {
    const CommandResult r = run({SHOWCASE_READELF, "--dynamic", "--wide", program.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> needed;
    // Takes the name in the last brackets of a NEEDED line, such as libc.so.6 from "(NEEDED)
    // Shared library: [libc.so.6]".
    const std::regex entry(R"(\(NEEDED\).*\[(.+)\])");
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch m; std::regex_search(line, m, entry)) needed.push_back(m[1].str());
    // Two empty lists would compare equal in the test that uses this, so finding none is a failure
    // in itself.
    EXPECT_FALSE(needed.empty()) << r.output;
    return needed;
}

// Installs the built program afresh for each test into a temporary folder of its own. The folder
// is a member, so it exists before SetUp runs and is removed together with the fixture.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // As the README says to install.
        const CommandResult r =
            run({SHOWCASE_CMAKE, "--install", SHOWCASE_BUILD_DIR, "--strip", "--prefix", prefix()});
        // A fatal failure in SetUp keeps the test body from running, so no test examines a
        // half-finished installation.
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    std::string prefix() const { return temp.path().string(); }
    fs::path desktopEntry() const { return temp.path() / "share/applications" / (std::string(kAppId) + ".desktop"); }
    fs::path metainfo() const { return temp.path() / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml"); }

    TemporaryDirectory temp;
};

TEST_F(InstallTest, PutsTheProgramEntryMetainfoAndIconsWhereDesktopsLook) {
    EXPECT_EQ(filesBelow(temp.path()), expectedTree());
    // Others must be able to run the program too, not just the user who installed it.
    const fs::perms mode = fs::status(temp.path() / "bin/showcase").permissions();
    EXPECT_NE(mode & fs::perms::others_exec, fs::perms::none) << "the program is not executable by everyone";
    for (int side : kIconSides) {
        SCOPED_TRACE(side);
        const fs::path icon = temp.path() / "share/icons/hicolor" /
                              (std::to_string(side) + "x" + std::to_string(side)) / "apps" / (std::string(kAppId) + ".png");
        // An unreadable or damaged picture counts as 0 x 0 and fails here as well.
        EXPECT_EQ(pngSize(readFile(icon)), (std::pair{side, side})) << "the folder's size and the picture's differ";
    }
}

TEST_F(InstallTest, TheProgramIsStrippedButStillLinksWhatItNeeds) {
    const fs::path built = fs::path(SHOWCASE_BUILD_DIR) / "app/showcase";
    // The program in the build tree serves as the control: it must still have what stripping is to
    // remove.
    ASSERT_FALSE(unstrippedSections(built).empty()) << "the build keeps no symbols, so this shows nothing";
    const fs::path installed = temp.path() / "bin/showcase";
    EXPECT_EQ(unstrippedSections(installed), std::vector<std::string>{});
    // Stripping must leave the dynamic section alone. The lists are compared in order, not as
    // sets.
    EXPECT_EQ(neededLibraries(installed), neededLibraries(built));
}

TEST_F(InstallTest, TheEntryAndTheMetainfoNameWhatWasInstalled) {
    const std::string entry = readFile(desktopEntry());
    // A launcher finds the program on PATH and the icon in the theme by these names.
    EXPECT_TRUE(fs::exists(temp.path() / "bin" / desktopValue(entry, "Exec"))) << desktopValue(entry, "Exec");
    // The icon is given by bare name, without folder or extension, and must equal the installed
    // files' stem for the theme lookup to find it.
    EXPECT_EQ(desktopValue(entry, "Icon"), kAppId);
    const std::string info = readFile(metainfo());
    // The metainfo is searched as plain text, so these elements must be written exactly like this,
    // without blanks or extra attributes.
    EXPECT_NE(info.find(std::string("<id>") + kAppId + "</id>"), std::string::npos);
    EXPECT_NE(info.find(std::string("<launchable type=\"desktop-id\">") + kAppId + ".desktop</launchable>"),
              std::string::npos)
        << "software centres would not find the desktop entry";
    EXPECT_NE(info.find("<binary>showcase</binary>"), std::string::npos);
    EXPECT_TRUE(std::regex_search(info, std::regex("<image type=\"source\"[^>]*>https://[^<]+/docs/showcase\\.png</image>")))
        << "the screenshot is not the README's picture";
}

TEST_F(InstallTest, TheDesktopsValidatorsAcceptTheInstalledFiles) {
    const CommandResult entry = run({SHOWCASE_DESKTOP_FILE_VALIDATE, desktopEntry().string()});
    EXPECT_EQ(entry.exitCode, 0) << entry.output;
    // The validator can print warnings and still exit with 0, so its output has to be empty as
    // well.
    EXPECT_EQ(entry.output, "") << "desktop-file-validate has remarks";
    // Without network access the result does not hang on whether the addresses in the file can be
    // reached.
    const CommandResult info = run({SHOWCASE_APPSTREAMCLI, "validate", "--no-net", "--no-color", metainfo().string()});
    EXPECT_EQ(info.exitCode, 0) << info.output;
    EXPECT_EQ(copyrightFormatFaults(readFile(temp.path() / "share/doc/showcase/copyright")),
              std::vector<std::string>{});
}

// The reader of copyright files must see the faults a hand-written file has, or the check
// above proves nothing.
TEST(CopyrightFormatTest, NamesWhatBreaksTheFormat) {
    // Ends in a blank line, so each case's text begins with the second paragraph, the first after
    // the header.
    const std::string head = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n\n";
    // The expected faults stand in the order the checker finds them. In the case with two, the
    // files paragraph has no License field, and being at index 1 it is reported as paragraph 2.
    // The third paragraph then names X with no further line, which adds the complaint about the
    // missing text.
    const struct {
        const char* text;
        std::vector<std::string> faults;
    } cases[] = {
        {"Files: *\nCopyright: 2027 Someone\nLicense: X\n text of X\n", {}},
        {"Files: *\nCopyright: 2027 Someone\nLicense: X\n\nLicense: X\n text of X\n", {}},
        {"Files: *\nCopyright: 2027 Someone\nLicense: X\n", {"licence X is named but its text is not given"}},
        {"Files: *\nLicense: X\n text\n", {"files * have no copyright"}},
        {"Files: src/*\nCopyright: 2027 Someone\nLicense: X\n text\n", {"the first files paragraph is not \"Files: *\""}},
        {"Files: *\nCopyright: 2027 Someone\n\nLicense: X\n", {"paragraph 2 names no licence", "licence X is given without its text"}},
        {"Files: *\nCopyright: 2027 Someone\nLicense: X\n text\nwhat is this\n", {"not a field: \"what is this\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(copyrightFormatFaults(head + c.text), c.faults);
    }
    // Without the header its first paragraph is taken for one.
    EXPECT_EQ(copyrightFormatFaults("Files: *\nCopyright: 2027 Someone\nLicense: X\n text\n"),
              (std::vector<std::string>{"the first paragraph does not name the format",
                                        "the first files paragraph is not \"Files: *\""}));
}

TEST(DebianPackageTest, CarriesTheInstalledTreeWithItsLibrariesAsDependencies) {
    // Receives both the package and, further down, its unpacked contents, and removes them at the
    // end.
    TemporaryDirectory out;
    const CommandResult made = run({SHOWCASE_CPACK, "-G", "DEB", "-B", out.path().string(), "--config",
                                    std::string(SHOWCASE_BUILD_DIR) + "/CPackConfig.cmake"});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const CommandResult arch = run({SHOWCASE_DPKG, "--print-architecture"});
    ASSERT_EQ(arch.exitCode, 0) << arch.output;
    // Cuts off the newline that ends the command's output, which would otherwise get into the file
    // name below.
    const std::string architecture = arch.output.substr(0, arch.output.find('\n'));
    // The name follows Debian's pattern of package, version and architecture joined by
    // underscores.
    const fs::path deb = out.path() / ("showcase_" SHOWCASE_VERSION "_" + architecture + ".deb");
    ASSERT_TRUE(fs::exists(deb)) << made.output;

    // Asks the package for one control field and keeps its first line. For Description that is the
    // short summary, as the longer text follows on further lines.
    auto field = [&](const char* name) {
        const CommandResult r = run({SHOWCASE_DPKG_DEB, "--field", deb.string(), name});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return r.output.substr(0, r.output.find('\n'));
    };
    EXPECT_EQ(field("Package"), "showcase");
    EXPECT_EQ(field("Version"), SHOWCASE_VERSION);
    EXPECT_EQ(field("Architecture"), architecture);
    EXPECT_NE(field("Maintainer"), "");
    EXPECT_NE(field("Description"), "");
    // Read off the program's shared libraries, each with the version it needs at least.
    const std::string depends = field("Depends");
    // Most entries include "(>=", so a dependency without a minimum version fails. The font
    // package is looked for by name only.
    for (const char* library : {"libsdl2-2.0-0 (>=", "libcairo2 (>=", "libpangocairo-1.0-0 (>=", "libc6 (>=",
                                "libstdc++6 (>=", "fonts-inter"}) {
        SCOPED_TRACE(library);
        EXPECT_NE(depends.find(library), std::string::npos) << depends;
    }

    const CommandResult contents = run({SHOWCASE_DPKG_DEB, "--contents", deb.string()});
    ASSERT_EQ(contents.exitCode, 0) << contents.output;
    std::set<std::string> files;
    // The listing gives mode, owner, size, date, time and path. The leading hyphen of the mode
    // picks regular files and leaves out directories, and what follows ./usr/ is captured, so
    // ./usr/bin/showcase becomes bin/showcase.
    const std::regex fileLine(R"(^-\S+\s+\S+\s+\d+\s+\S+\s+\S+\s+\./usr/(.*)$)");
    std::istringstream lines(contents.output);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch m; std::regex_match(line, m, fileLine)) files.insert(m[1].str());
    // With ./usr/ taken off, the paths are relative to the package's prefix and can be compared
    // with the same set as the plain installation.
    EXPECT_EQ(files, expectedTree()) << contents.output;

    // Unpacks the files without installing the package, so the system is left as it was.
    const CommandResult unpacked = run({SHOWCASE_DPKG_DEB, "--extract", deb.string(), (out.path() / "root").string()});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
    // The package is made by a run of its own, separate from the installation with --strip, so
    // stripping has to be checked again here.
    EXPECT_EQ(unstrippedSections(out.path() / "root/usr/bin/showcase"), std::vector<std::string>{});
    EXPECT_EQ(copyrightFormatFaults(readFile(out.path() / "root/usr/share/doc/showcase/copyright")),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace install_test
