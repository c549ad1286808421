#pragma once
// Reading an element's item texts by key, for the views' colours and textures.
#include "SrcBA/UBTdataIO.h"

#include <string>
#include <string_view>

// The text of the first row with the key; `fallback` when no row has it.
std::string ItemTextByKey(const TDataItems &items, std::string_view key, const std::string &fallback = "");
// Sets the text of the first row with the key; false when no row has it or it keeps no text.
bool SetItemTextByKey(TDataItems &items, std::string_view key, const std::string &text);
