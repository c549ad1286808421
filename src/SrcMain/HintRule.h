#pragma once
// The application's hint rule: "@@@" + text shows the text; the path of an
// existing file or folder shows as it is; any other hint is a language key.
#include <string>

std::string TranslateHintText(const std::string &hint);
