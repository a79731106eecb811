#pragma once
// What was passed over while a window was built: properties of its definition and of its
// style books (and of the library's default style) that were unknown or whose values were
// not taken, and books whose text was refused. The program keeps quiet about them; a
// developer sees them through the test driver, or on standard error in a build configured
// with -DSHOWCASE_DIAGNOSTICS=ON.

#include <string>
#include <vector>

namespace plat {

class TForm;

// One line each, naming where it comes from and the line of the text:
// "definition TForm1: line 12: unknown property Colour".
std::vector<std::string> CollectDiagnostics(const TForm& form);

}  // namespace plat
