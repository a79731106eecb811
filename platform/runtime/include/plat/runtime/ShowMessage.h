#pragma once
#include <string>

namespace plat {

// Shows a modal box with the text and one OK button, owned by the main window, and
// returns when the user has closed it. The main window repaints meanwhile but takes no input.
void ShowMessage(const std::string& text);

}  // namespace plat
