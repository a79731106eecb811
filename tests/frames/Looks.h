#pragma once
// The looks a user can put on the window: the default one ("None") and the six books, each
// with the switcher button that puts it on.

#include "Unit1.h"

namespace showcase::testing {

struct Look {
    const char* name;
    plat::TRadioButton* TForm1::*button;
};
inline const Look kEveryLook[] = {{"None", &TForm1::RadioButton10},        {"AquaGraphite", &TForm1::RadioButton4},
                                  {"Blend", &TForm1::RadioButton5},        {"Dark", &TForm1::RadioButton6},
                                  {"GoldenGraphite", &TForm1::RadioButton7}, {"RubyGraphite", &TForm1::RadioButton8},
                                  {"Transparent", &TForm1::RadioButton9}};

}  // namespace showcase::testing
