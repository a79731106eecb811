#pragma once
// What the styles layer needs of a control that wears a style. The controls layer sits
// above this one, so lookup, cloning and the part search reach styled controls only
// through this interface.

#include <string>

namespace plat {
class TControl;
class TStyleBook;
}

namespace plat::styles {

class IStyledControl {
public:
    // The key asked for first; empty when the control names none.
    virtual const std::string& StyleLookup() const = 0;
    // The key used when StyleLookup is empty.
    virtual std::string DefaultStyleLookupName() const = 0;
    // The style copy the control wears, or null. Copies are never copied along.
    virtual TControl* ResourceLink() const = 0;
    // The style object the worn copy was made from, or null. Compared only, never read: a
    // control nested in a look takes no look from the chain of looks it is already in.
    virtual const TControl* StyleSource() const = 0;
    // The book that object was found in, or null. Compared only as well: the book may have
    // read a new text, or gone, since.
    virtual const TStyleBook* StyleSourceBook() const = 0;
    // The control itself: its class chain gives the fallback keys, its states drive triggers.
    virtual const TControl& AsControl() const = 0;

protected:
    ~IStyledControl() = default;
};

}  // namespace plat::styles
