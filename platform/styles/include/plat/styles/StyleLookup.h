#pragma once
// How a control finds its style object, and the library's default style.
//
// Everything is sought in one style context (the application's): its books and its default
// style. First the control's StyleLookup, when it has one: in the control's book, then in the
// default style, then in every other book loaded in the context, the most recent first. Then the class
// keys in the book: the StyleLookup again, the control's default key, and the class name
// without its first letter + "style". Finally the same keys in the default style,
// followed by the parent class's name without its first letter + "style".
//
// A control nested in a look is sought in the text that look came from in place of the
// control's book, and takes no look from the looks it already sits in.

#include "plat/styles/IStyledControl.h"
#include "plat/styles/StyleContext.h"
#include "plat/styles/TStyleBook.h"

namespace plat {
class TControl;
}

namespace plat::styles {

// The style object to copy for the control, or null when neither source has one.
// `book` may be null (the window follows no book).
// `foundIn`, when given, is told the book (or the default style) the object stands in.
TControl* FindStyleObject(const StyleContext& context, const TStyleBook* book, const IStyledControl& control,
                          const TStyleBook** foundIn = nullptr);

// The library's own look, read from its embedded text the first time it is asked for and
// kept, unchanged, for the rest of the run: what a style context falls back to unless it
// is given another.
const TStyleBook& DefaultStyle();

}  // namespace plat::styles
