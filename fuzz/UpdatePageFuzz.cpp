// Any bytes as the update server's page (network input), read for the version
// after a search text taken from the input's head: a version or nothing. A found
// version is the digits after the text, so the page cut just behind them reads alike.
#include "FuzzSupport.h"
#include "SrcMain/UpdateCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input = InputText(data, size);
    // The search text runs to the first NUL (none: the language file's own).
    const size_t nul = input.find('\0');
    const std::string_view search = nul == std::string_view::npos ? std::string_view("Version") : input.substr(0, nul);
    const std::string_view page = nul == std::string_view::npos ? input : input.substr(nul + 1);
    int version = -1;
    if (!ParseVersionAfter(page, search, version))
        return 0;
    Require(version >= 0, "a version is never negative");
    Require(search.empty() || page.find(search) != std::string_view::npos, "a version follows the search text");
    int again = -1;
    Require(ParseVersionAfter(std::string(page) + "\n", search, again) && again == version,
            "a line end after the page changes nothing");
    return 0;
}
