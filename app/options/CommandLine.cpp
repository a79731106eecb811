/*
 * Turns the program's arguments into a CommandLine, or into one error text saying why they cannot
 * be used. parseCommandLine walks the arguments from left to right and stops at the first error;
 * optionValue picks out the options that carry a value, and scaleFrom checks the number. The rules
 * between options come after the walk, since options may stand in any order. Style files are read
 * last, so a line refused earlier, or one that asks for help, reads none.
 */
#include "CommandLine.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "plat/host/DisplayScale.h"

namespace showcase {

namespace {

// "--name=value" or "--name value": the value, or nullopt when the option is another.
std::optional<std::string_view> optionValue(std::string_view name, std::span<const char* const> arguments,
                                            std::size_t& at, std::string& error) {
    // The caller must pass `at` below arguments.size().
    const std::string_view argument = arguments[at];
    if (argument == name) {
        if (at + 1 >= arguments.size()) {
            error = std::string(name) + " needs a value";
            // An empty value, not nullopt: the caller then enters this option's branch and finds
            // `error` set there. With nullopt it would try the other options and end by replacing
            // the reason with "unknown option".
            return std::string_view();
        }
        // Moves the caller's own index onto the value, so the loop's next step goes past it. The
        // value is taken whatever it looks like: in "--style --help" the file is named "--help".
        return std::string_view(arguments[++at]);
    }
    // The "=" must follow the name directly, so "--styles=x" is not taken for "--style". The size
    // is compared first, which keeps the index in range. "--scale=2" gives "2", and "--scale="
    // gives an empty value that is left to the caller to refuse.
    if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=')
        return argument.substr(name.size() + 1);
    return std::nullopt;
}

// The notation's numbers use ".", whatever the user's locale: so does this one.
std::optional<double> scaleFrom(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "1,5" stops at the comma and "2x" at the x, so both are
    // refused, as is an empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Asked as "not within" rather than "below or above": from_chars also reads "nan", which fails
    // every comparison and so is refused here.
    if (!(value >= plat::host::kMinDisplayScale && value <= plat::host::kMaxDisplayScale)) return std::nullopt;
    return value;
}

}  // namespace

std::string usageText() {
    return "Usage: showcase [--style FILE]...\n"
           "       showcase --sheet OUT.png [--style FILE] [--scale S]\n"
           "\n"
           "Without options, the showcase window in its stored looks.\n"
           "\n"
           "  --style FILE     read the style text FILE as a further book and wear it from the\n"
           "                   start; each save of FILE is shown at once, and what cannot be\n"
           "                   read is named in a strip above the status bar (give --style\n"
           "                   again for more books; the first is worn)\n"
           "  --sheet OUT.png  write a review sheet instead of opening a window: the window in\n"
           "                   each state a look must show (rest, hover, pressed, focused,\n"
           "                   checked, selected, the drop-down open, the list scrolled, the\n"
           "                   panel turned and zoomed), labelled, in one PNG picture\n"
           "  --scale S        the sheet's display scale, from 0.5 to 8 (default 1)\n"
           "  --help           show this text\n"
           "\n"
           "Exit codes: 0 done, 1 the window could not be shown, 2 a command line that cannot\n"
           "be used or a sheet that could not be written.\n";
}

CommandLineParse parseCommandLine(std::span<const char* const> arguments) {
    CommandLineParse parse;
    CommandLine& line = parse.line;
    std::string& error = parse.error;
    bool scaleGiven = false;
    std::vector<std::string> paths;
    for (std::size_t at = 0; at < arguments.size() && error.empty(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (const auto style = optionValue("--style", arguments, at, error)) {
            if (!error.empty()) break;
            if (style->empty()) error = "--style needs a file";
            else paths.emplace_back(*style);
        } else if (const auto sheet = optionValue("--sheet", arguments, at, error)) {
            if (!error.empty()) break;
            // A sheet is refused when named twice, while a repeated --scale simply replaces the
            // one before.
            if (line.sheet) error = "--sheet is given twice";
            else if (sheet->empty()) error = "--sheet needs a file to write";
            else line.sheet = std::string(*sheet);
        } else if (const auto scale = optionValue("--scale", arguments, at, error)) {
            if (!error.empty()) break;
            const std::optional<double> value = scaleFrom(*scale);
            if (!value) error = "--scale must be a number from 0.5 to 8, not '" + std::string(*scale) + "'";
            else line.scale = *value;
            // Remembered apart from the value, because "--scale 1" leaves line.scale at its
            // default and could not be told from no --scale at all.
            scaleGiven = true;
        } else if (argument.starts_with("-")) {
            error = "unknown option '" + std::string(argument) + "'";
        } else {
            error = "unexpected argument '" + std::string(argument) + "'";
        }
    }
    // Help skips the rules below, but not the walk above: "--help --bogus" is still an error.
    if (!error.empty() || line.help) return parse;
    // `error` is a reference into `parse`, and the comma sets it before `parse` is copied out, so
    // the result carries the reason. The returns below work the same way.
    if (scaleGiven && !line.sheet) return error = "--scale is only for --sheet", parse;
    if (line.sheet && paths.size() > 1) return error = "--sheet takes at most one --style", parse;
    for (const std::string& path : paths) {
        StyleFileRead read = readStyleFile(path);
        if (!read.ok) return error = "cannot read the style file '" + path + "': " + read.error, parse;
        line.styles.push_back({path, std::move(read.text)});
    }
    return parse;
}

}  // namespace showcase
