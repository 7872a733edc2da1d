// Where the title screen puts its pictures: the logo and the blinking start
// button, each at its own size with its top-left corner here. The content
// tool reads the same places to keep the title background's figure clear of
// them and to compose the title for its layout check.
#pragma once

inline constexpr int TITLE_LOGO_X = 15, TITLE_LOGO_Y = 161;       // "logo1"
inline constexpr int START_BUTTON_X = 342, START_BUTTON_Y = 568;  // "startbtn"
