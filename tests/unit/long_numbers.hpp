#pragma once

#include <string>

// Numbers at the end of what ExactDecimal holds: 1 and 1e-799 (800 digits),
// and 1e-800 more (801).
inline const std::string digits800Text = "1." + std::string(798, '0') + "1";
inline const std::string digits801Text = "1." + std::string(799, '0') + "1";
inline const char* const digits800 = digits800Text.c_str();
inline const char* const digits801 = digits801Text.c_str();
