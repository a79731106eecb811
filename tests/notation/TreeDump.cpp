/*
 * Turns a read tree into indented text by walking it recursively. dumpTree starts a Dumper at the
 * root with depth 0; an object writes its heading, then its properties, then its children one
 * level deeper. A collection's items sit below their property and lead back into the same property
 * method, so nested collections need no code of their own. All methods append to one string, which
 * is taken out once the walk is over.
 */
#include "TreeDump.h"

#include <cstdio>

namespace notation_test {

namespace {

using plat::notation::ObjectNode;
using plat::notation::Property;
using plat::notation::Value;
using plat::notation::ValueKind;

// Keeps a string on one line of plain ASCII. The backslash is escaped too, as \x5C, so that an
// escape in the output cannot be mistaken for text that was in the value.
std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and print as FFFFFFC3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out;
}

class Dumper {
public:
    // Moves the text out, so call it last.
    std::string take() { return std::move(out_); }

    void object(const ObjectNode& node, int depth) {
        indent(depth);
        out_ += "object ";
        if (!node.name.empty()) out_ += std::string(node.name) + ": ";
        out_ += std::string(node.className) + " @" + std::to_string(node.line) + "\n";
        // The loop variable hides the method of the same name, hence this->.
        for (const Property& property : node.properties) this->property(property, depth + 1);
        for (const ObjectNode& child : node.children) object(child, depth + 1);
        indent(depth);
        out_ += "end\n";
    }

private:
    void indent(int depth) { out_.append(static_cast<std::size_t>(depth) * 2, ' '); }

    void property(const Property& property, int depth) {
        indent(depth);
        out_ += std::string(property.name) + " = ";
        value(property.value);
        out_ += " @" + std::to_string(property.line) + "\n";
        for (const auto& item : property.value.items) {
            indent(depth + 1);
            out_ += "item @" + std::to_string(item.line) + "\n";
            for (const Property& inner : item.properties) this->property(inner, depth + 2);
            indent(depth + 1);
            out_ += "end\n";
        }
    }

    void value(const Value& value) {
        char buffer[64];
        switch (value.kind) {
            case ValueKind::Identifier:
                out_ += "identifier " + std::string(value.text);
                break;
            case ValueKind::Integer:
                out_ += "integer " + std::to_string(value.integer);
                break;
            case ValueKind::Number:
                // 17 significant digits tell any two different doubles apart; 0.1 prints as
                // 0.10000000000000001. The text as written follows, so a change in either one
                // shows.
                std::snprintf(buffer, sizeof buffer, "number %.17g", value.number);
                out_ += buffer;
                out_ += " as " + std::string(value.text);
                break;
            case ValueKind::String:
                out_ += "string \"" + printable(value.text) + "\"";
                break;
            case ValueKind::Set:
                out_ += "set {";
                for (std::size_t i = 0; i < value.members.size(); ++i)
                    out_ += (i ? ", " : "") + std::string(value.members[i]);
                out_ += "}";
                break;
            case ValueKind::Binary:
                out_ += "binary " + std::to_string(value.bytes.size()) + " bytes ";
                for (std::uint8_t byte : value.bytes) {
                    std::snprintf(buffer, sizeof buffer, "%02X", byte);
                    out_ += buffer;
                }
                break;
            case ValueKind::Collection:
                // Writes the count alone; the items follow from property(), after the line number
                // that ends this line.
                out_ += "collection of " + std::to_string(value.items.size());
                break;
        }
    }

    std::string out_;
};

}  // namespace

std::string dumpTree(const ObjectNode& root) {
    Dumper dumper;
    dumper.object(root, 0);
    return dumper.take();
}

}  // namespace notation_test
