/*
 * Feeds deliberately broken bytes and text to the resource file, version, icon bitmap and XML
 * readers and expects a std::runtime_error for each case. Helpers build well-formed inputs for the
 * rows to spoil. The loop runs each row's reader and looks for a fragment of the message, so a
 * refusal for another reason fails too.
 */
#include "IconBitmap.h"
#include "ResFile.h"
#include "VersionBlock.h"
#include "XmlTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The readers above guard every resource check: if they accepted damaged
// data, a broken build could pass. Each case must be refused with a message.
namespace {

// The 32 bytes are data size 0, header size 32, then type and name, each 0xFFFF followed by
// ordinal 0, and zeros to the end.
std::vector<std::uint8_t> markerRecord() {
    return {0, 0, 0, 0, 32, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

// at() throws std::out_of_range for a bad offset, which the test's catch of std::runtime_error
// does not take for a refusal.
std::vector<std::uint8_t> with(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

// A 40-byte header, 16 x 16 x 4 = 1024 bytes of colour and 16 mask rows padded to 4 bytes make
// 1128. Byte 8 holds 32, twice the height, because that field counts the mask rows too.
std::vector<std::uint8_t> bitmap16x16x32() {
    std::vector<std::uint8_t> b(40 + 16 * 16 * 4 + 16 * 4, 0);
    b[0] = 40;
    b[4] = 16;
    b[8] = 32;
    b[12] = 1;
    b[14] = 32;
    return b;
}

struct DamagedCase {
    const char* what;
    std::function<void()> read;
    const char* message;
};

TEST(DamagedInput, IsRefusedWithAMessage) {
    std::vector<std::uint8_t> truncated = markerRecord();
    truncated.resize(20);
    const std::vector<std::uint8_t> marker = markerRecord();
    std::vector<std::uint8_t> overlong = marker;
    overlong.insert(overlong.end(), marker.begin(), marker.end());
    overlong[32] = 200;  // second record claims data past the end
    const std::vector<std::uint8_t> version = {200, 0, 0, 0, 0, 0, 'A', 0, 0, 0, 0, 0};
    std::vector<std::uint8_t> shortBitmap = bitmap16x16x32();
    shortBitmap.pop_back();

    const DamagedCase cases[] = {
        {"empty resource file", [] { parseResFile({}); }, "is empty"},
        {"truncated marker", [&] { parseResFile(truncated); }, "needs"},
        {"16-bit resource file", [] { parseResFile(with(markerRecord(), 10, 5)); }, "marker"},
        {"record data past the end", [&] { parseResFile(overlong); }, "needs"},
        {"header size that lies", [] { parseResFile(with(markerRecord(), 4, 36)); }, "header"},
        {"version block longer than data", [&] { parseVersionResource(version); }, "outside its parent"},
        {"bitmap one byte short", [&] { decodeIconBitmap(shortBitmap); }, "header describes"},
        {"bitmap with odd height", [] { decodeIconBitmap(with(bitmap16x16x32(), 8, 33)); }, "twice"},
        {"PNG where a bitmap belongs",
         [] { decodeIconBitmap(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0}); },
         "PNG"},
        {"unclosed element", [] { parseXml("<a><b></b>"); }, "not closed"},
        {"mismatched closing tag", [] { parseXml("<a><b></a></b>"); }, "does not match"},
        {"unquoted attribute", [] { parseXml("<a x=1/>"); }, "quoted"},
        {"two roots", [] { parseXml("<a/><b/>"); }, "after the root"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.read();
            // Reached only when the reader returned normally; the failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
