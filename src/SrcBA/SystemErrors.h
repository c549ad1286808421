#pragma once
// What a failed system call means, said in the user's language.
#include <string>

// The text of an errno value: the common causes of a failed file write each by its
// own language key, any other as a general failure with its number; the system's
// own wording follows in parentheses.
std::string SystemErrorText(int errnoValue);
