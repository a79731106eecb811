// Writes the application icon files. It is run by hand whenever the artwork
// changes, and its outputs are committed; the application build never runs it:
//
//   cmake --build build --target icon_maker
//   build/tools/icon/icon_maker app/resources/icon
//
// Output: showcase.ico (the Windows icon group's nine bitmaps) and
// showcase-16/24/32/48/256.png (the same art for Linux).

#include "DibEncoder.h"
#include "IcoWriter.h"
#include "IconArt.h"
#include "PaletteQuantizer.h"
#include "SurfacePixels.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct IcoSlot {
    int size;
    int bitsPerPixel;
};

// The executable's icon group keeps this order: palette images first, then the
// true-colour ones from the largest down.
constexpr IcoSlot kIcoLayout[] = {{48, 8},  {32, 8},  {24, 8},  {16, 8}, {256, 32},
                                  {48, 32}, {32, 32}, {24, 32}, {16, 32}};
constexpr int kPngSizes[] = {16, 24, 32, 48, 256};

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writePng(const std::filesystem::path& path, cairo_surface_t* surface) {
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
}

void run(const std::filesystem::path& outDir) {
    if (!std::filesystem::is_directory(outDir))
        throw std::runtime_error("output folder " + outDir.string() + " does not exist");

    std::map<int, iconmaker::SurfacePtr> art;
    auto artFor = [&](int size) -> cairo_surface_t* {
        auto it = art.find(size);
        if (it == art.end()) it = art.emplace(size, iconmaker::drawShowcaseIcon(size)).first;
        return it->second.get();
    };

    std::vector<iconmaker::IcoEntry> entries;
    for (const IcoSlot& slot : kIcoLayout) {
        const iconmaker::RgbaImage pixels = iconmaker::readSurfacePixels(artFor(slot.size));
        std::vector<std::uint8_t> bitmap = slot.bitsPerPixel == 8
                                               ? iconmaker::encodeDib8(iconmaker::quantizeToPalette(pixels))
                                               : iconmaker::encodeDib32(pixels);
        entries.push_back({slot.size, slot.size, slot.bitsPerPixel, std::move(bitmap)});
    }
    writeFile(outDir / "showcase.ico", iconmaker::buildIcoFile(entries));

    for (int size : kPngSizes)
        writePng(outDir / ("showcase-" + std::to_string(size) + ".png"), artFor(size));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argc > 0 ? argv[0] : "icon_maker");
        return 2;
    }
    try {
        run(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icon_maker: %s\n", e.what());
        return 1;
    }
    return 0;
}
