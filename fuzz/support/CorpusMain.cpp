// Runs a fuzz target over files, without the fuzzing engine: the files given on the
// command line (or the files of the folders given) are fed to the target in name order,
// then again in the opposite order, all in one process. This is how the committed corpora
// run as ordinary tests in a normal build. The engine feeds a target many inputs in one
// process in whatever order it likes, so an input that leaves a trace for the next one is
// a fault the second, reversed pass shows here.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p = argv[i];
        if (std::filesystem::is_directory(p)) {
            for (const auto& entry : std::filesystem::directory_iterator(p))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.push_back(p);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 2;
    }
    std::sort(files.begin(), files.end());
    std::vector<std::vector<char>> inputs;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto feed = [&](std::size_t i) {
        std::fprintf(stderr, "%s (%zu bytes)\n", files[i].c_str(), inputs[i].size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inputs[i].data()), inputs[i].size());
    };
    for (std::size_t i = 0; i < files.size(); ++i) feed(i);
    for (std::size_t i = files.size(); i-- > 0;) feed(i);
    std::fprintf(stderr, "%zu inputs, each twice, in both orders, all passed\n", files.size());
    return 0;
}
