#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Just enough XML to read an application manifest: elements, attributes,
// comments and the declaration. Text content is skipped.
struct XmlElement {
    std::string name;  // as written, prefix included
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;

    // The name without a namespace prefix ("asmv3:trustInfo" -> "trustInfo").
    std::string_view localName() const;
    // Children with this local name, in document order.
    std::vector<const XmlElement*> childrenNamed(std::string_view local) const;
};

// Parses one document and returns its root element. Throws std::runtime_error
// with the offset of the problem for malformed input, DOCTYPEs and CDATA.
XmlElement parseXml(std::string_view text);
