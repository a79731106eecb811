/*
 * Parses a small subset of XML into a tree of elements with their attributes, by recursive descent
 * over a single cursor. Each parsing step starts at the cursor and leaves it just past what it
 * consumed, so the steps can be chained without passing positions around. Character data is
 * skipped and not stored, and whatever the subset does not cover raises an error with its offset.
 * Lookups on the finished tree go by local name.
 */
#include "XmlTree.h"

#include <stdexcept>

namespace {

// Holds a view of the text, which must stay alive while parsing. The cursor never exceeds the text
// size, and startsWith depends on that, since substr throws beyond the end.
class XmlParser {
public:
    explicit XmlParser(std::string_view text) : s_(text) {}

    // Meant for one call per parser, as the cursor is not reset. A UTF-8 byte order mark is
    // stepped over, and after the root only whitespace, comments and processing instructions may
    // follow.
    XmlElement document() {
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        skipMisc();
        if (!at('<')) fail("expected the root element");
        XmlElement root = element(0);
        skipMisc();
        if (pos_ != s_.size()) fail("content after the root element");
        return root;
    }

private:
    static constexpr int kMaxDepth = 64;

    [[noreturn]] void fail(const std::string& why) const {
        throw std::runtime_error("XML: " + why + " at offset " + std::to_string(pos_));
    }
    // False at the end of the text, so callers can test for a character without a separate bounds
    // check.
    bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    bool startsWith(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }
    void expect(char c) {
        if (!at(c)) fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    void skipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
            ++pos_;
    }
    // Leaves the cursor untouched when the terminator is missing, so the error gives the offset
    // where the construct began.
    void skipPast(std::string_view terminator) {
        const std::size_t end = s_.find(terminator, pos_);
        if (end == std::string_view::npos) fail("unterminated construct, missing \"" + std::string(terminator) + "\"");
        pos_ = end + terminator.size();
    }
    // Whitespace, comments and processing instructions between elements.
    void skipMisc() {
        for (;;) {
            skipSpace();
            // Comments have to be tested before the general "<!" case, which their opening also
            // matches.
            if (startsWith("<!--")) {
                skipPast("-->");
            } else if (startsWith("<?")) {
                skipPast("?>");
            } else if (startsWith("<!")) {
                fail("DOCTYPE and CDATA are not supported");
            } else {
                return;
            }
        }
    }
    // The colon counts as a name character, so a prefix stays part of the name until localName()
    // cuts it off.
    static bool nameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ':';
    }
    std::string name() {
        const std::size_t from = pos_;
        while (pos_ < s_.size() && nameChar(s_[pos_])) ++pos_;
        if (pos_ == from) fail("expected a name");
        return std::string(s_.substr(from, pos_ - from));
    }
    std::string attributeValue() {
        if (!at('"') && !at('\'')) fail("expected a quoted attribute value");
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const char quote = s_[pos_++];
        std::string value;
        while (!at(quote)) {
            // Needed inside the loop because at(quote) is also false at the end of the text, where
            // reading on would leave the view.
            if (pos_ >= s_.size()) fail("unterminated attribute value");
            if (at('<')) fail("'<' inside an attribute value");
            if (at('&')) {
                value += entity();
            } else {
                value += s_[pos_++];
            }
        }
        ++pos_;
        return value;
    }
    // Knows only the five predefined entities; a numeric reference such as &#65; is refused as
    // unknown.
    char entity() {
        static constexpr std::pair<std::string_view, char> kEntities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [text, c] : kEntities) {
            if (startsWith(text)) {
                pos_ += text.size();
                return c;
            }
        }
        fail("unknown entity");
    }
    // Expects the cursor on '<' and returns with it behind the closing tag or "/>". Attributes are
    // read first, then children by recursion. The root has depth 0 and depth 64 still passes, so
    // 65 nested levels are accepted; the limit bounds the use of the call stack.
    XmlElement element(int depth) {
        if (depth > kMaxDepth) fail("elements nested too deeply");
        expect('<');
        XmlElement e;
        e.name = name();
        for (;;) {
            skipSpace();
            if (startsWith("/>")) {
                pos_ += 2;
                return e;
            }
            if (at('>')) {
                ++pos_;
                break;
            }
            std::string key = name();
            skipSpace();
            expect('=');
            skipSpace();
            // emplace does not overwrite an existing key and returns false instead, which is how a
            // repeated attribute is noticed.
            if (!e.attributes.emplace(key, attributeValue()).second) fail("attribute " + key + " given twice");
        }
        for (;;) {
            // Jumping to the next '<' is what drops the text between child elements.
            const std::size_t next = s_.find('<', pos_);
            if (next == std::string_view::npos) fail("element <" + e.name + "> is not closed");
            pos_ = next;
            if (startsWith("</")) {
                pos_ += 2;
                // Compares full names with their prefixes, so <a:x> cannot be closed by </x>.
                if (name() != e.name) fail("closing tag does not match <" + e.name + ">");
                skipSpace();
                expect('>');
                return e;
            }
            // skipMisc consumes comments and processing instructions and raises the error for
            // CDATA; the search for '<' then resumes from where it stopped.
            if (startsWith("<!--") || startsWith("<?") || startsWith("<!")) {
                skipMisc();
                continue;
            }
            e.children.push_back(element(depth + 1));
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace

// Cuts at the last colon, so "asmv3:security" gives "security". The view refers to this element's
// name and is valid only as long as that is.
std::string_view XmlElement::localName() const {
    const std::string_view n = name;
    const std::size_t colon = n.rfind(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view local) const {
    // Only direct children are considered. The pointers refer to this element's own list, so the
    // element has to outlive them.
    std::vector<const XmlElement*> out;
    for (const XmlElement& c : children)
        if (c.localName() == local) out.push_back(&c);
    return out;
}

XmlElement parseXml(std::string_view text) { return XmlParser(text).document(); }
