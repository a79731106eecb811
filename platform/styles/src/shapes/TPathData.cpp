/*
 * Holds a vector outline that comes either from binary points or from a text of drawing commands.
 * Both ways build a gfx::Path, store it with its bounds in a constant Outline and hand it to
 * setOutline, which swaps the pointer and reports the change. CopyPayloadTo shares that same
 * Outline between objects. The text is read in one pass by CommandReader, which tracks the current
 * point and the start of the figure.
 */
#include "plat/styles/TPathData.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "plat/core/PathData.h"

namespace plat {

const ClassInfo& TPathData::StaticClass() {
    static const ClassInfo info = ClassBuilder<TPathData>("TPathData", nullptr)
                                      .binary<&TPathData::SetPoints>("Path")
                                      .property<&TPathData::Data, &TPathData::SetData>("Data")
                                      .build();
    return info;
}

// Points are decoded, turned into path records and checked by fromRecords. If a step fails it
// returns false before setOutline, so the former outline stays and no change is reported.
bool TPathData::SetPoints(std::span<const std::uint8_t> payload) {
    const auto points = notation::decodePathData(payload);
    if (!points) return false;
    std::vector<gfx::PathRecord> records;
    records.reserve(points->size());
    for (const notation::PathPoint& p : *points) records.push_back({static_cast<int>(p.kind), p.x, p.y});
    std::optional<gfx::Path> path = gfx::Path::fromRecords(records);
    if (!path) return false;
    const gfx::RectF bounds = path->bounds();
    setOutline(std::make_shared<const Outline>(Outline{std::move(*path), bounds}));
    return true;
}

void TPathData::SetData(const std::string& commands) {
    // The same text is skipped when it was read without error; text that failed is parsed again.
    if (commands == data_ && error_.empty()) return;
    data_ = commands;
    error_.clear();
    std::optional<gfx::Path> path = parseCommands(commands, &error_);
    if (!path) {
        // Text that cannot be read leaves no outline at all, not the part before the error. The
        // text stays in data_ and the reason in error_.
        setOutline(nullptr);
        return;
    }
    const gfx::RectF bounds = path->bounds();
    setOutline(std::make_shared<const Outline>(Outline{std::move(*path), bounds}));
}

// OnChange runs inside this call, so callers must have their other fields set before it.
void TPathData::setOutline(std::shared_ptr<const Outline> outline) {
    path_ = std::move(outline);
    if (OnChange) OnChange();
}

void TPathData::CopyPayloadTo(TObject& target) const {
    auto* other = dynamic_cast<TPathData*>(&target);
    // An object that already shares this outline is left alone and reports no change.
    if (!other || other->path_ == path_) return;
    other->error_ = error_;
    other->setOutline(path_);
}

namespace {

// Reads one text once: read() moves the finished path out. Each step leaves pos_ just behind what
// it has used up, and the first failure ends the reading.
class CommandReader {
public:
    CommandReader(std::string_view text, std::string* error) : text_(text), error_(error) {}

    std::optional<gfx::Path> read() {
        // Text that is empty or holds just separators gives an empty path, not an error.
        while (skipSeparators()) {
            const char c = text_[pos_];
            if (!isLetter(c)) return fail("a number where a command letter belongs");
            ++pos_;
            if (!command(c)) return std::nullopt;
        }
        return std::move(path_);
    }

private:
    static bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool startsNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.'; }

    bool skipSeparators() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ',' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
        return pos_ < text_.size();
    }
    bool numberFollows() { return skipSeparators() && startsNumber(text_[pos_]); }

    bool number(float& out) {
        if (!numberFollows()) return fail("a number is missing"), false;
        std::size_t from = pos_;
        // std::from_chars accepts a leading minus but no plus, so the plus is stepped over.
        if (text_[from] == '+') ++from;
        const char* first = text_.data() + from;
        const char* last = text_.data() + text_.size();
        auto [ptr, ec] = std::from_chars(first, last, out);
        if (ec != std::errc() || !std::isfinite(out)) return fail("not a usable number"), false;
        // Reading goes on where the number ended, so separators are optional when the next number
        // is clear without them: "10-5" gives 10 and then -5.
        pos_ = static_cast<std::size_t>(ptr - text_.data());
        return true;
    }
    // Relative values count from current_, which moves after the whole segment is read. Both
    // control points and the end of a relative curve thus start from the same point.
    bool point(bool relative, gfx::PointF& p) {
        if (!number(p.x) || !number(p.y)) return false;
        if (relative) p = {p.x + current_.x, p.y + current_.y};
        return true;
    }

    bool command(char c) {
        // read() has checked that c is a letter, and in ASCII the lower-case letters lie above the
        // upper-case ones.
        const bool relative = c >= 'a';
        const char kind = relative ? static_cast<char>(c - 'a' + 'A') : c;
        if (kind == 'Z') {
            path_.close();
            // A closed figure leaves the current point at its start, so a relative command that
            // follows counts from there.
            current_ = figureStart_;
            return true;
        }
        if (kind != 'M' && kind != 'L' && kind != 'H' && kind != 'V' && kind != 'C')
            return fail(std::string("unknown command ") + c), false;
        // A command repeats while numbers follow; pairs after a move are lines.
        bool first = true;
        do {
            // Starting from the current point lets H and V change one coordinate and keep the
            // other.
            gfx::PointF p = current_;
            switch (kind) {
                case 'M':
                case 'L':
                    if (!point(relative, p)) return false;
                    // "m 10 10 5 0" moves to (10, 10); the second pair is no longer first and
                    // draws a line to (15, 10).
                    if (kind == 'M' && first) {
                        path_.moveTo(p);
                        figureStart_ = p;
                    } else {
                        path_.lineTo(p);
                    }
                    break;
                case 'H':
                    if (!number(p.x)) return false;
                    if (relative) p.x += current_.x;
                    path_.lineTo(p);
                    break;
                case 'V':
                    if (!number(p.y)) return false;
                    if (relative) p.y += current_.y;
                    path_.lineTo(p);
                    break;
                case 'C': {
                    gfx::PointF c1, c2;
                    if (!point(relative, c1) || !point(relative, c2) || !point(relative, p)) return false;
                    path_.curveTo(c1, c2, p);
                    break;
                }
            }
            current_ = p;
            first = false;
        } while (numberFollows());
        return true;
    }

    // The offset is where reading stood: at the start of a number that cannot be used, but one
    // past an unknown command letter. read() returns the nullopt as it is, while the bool methods
    // add `, false`.
    std::nullopt_t fail(const std::string& why) {
        if (error_) *error_ = why + " at offset " + std::to_string(pos_);
        return std::nullopt;
    }

    std::string_view text_;
    std::string* error_;
    std::size_t pos_ = 0;
    gfx::Path path_;
    gfx::PointF current_{}, figureStart_{};
};

}  // namespace

std::optional<gfx::Path> TPathData::parseCommands(std::string_view text, std::string* error) {
    return CommandReader(text, error).read();
}

}  // namespace plat
