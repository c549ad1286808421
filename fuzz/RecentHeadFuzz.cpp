// Any bytes as the head of a file in the recent-files list or the examples folder,
// read for the project's name: a name or nothing, one line of the head, and the
// same whether the head is the whole file or is cut behind the name's line.
#include "FuzzSupport.h"
#include "SrcBA/UProjectIO.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string head(InputText(data, size).substr(0, kProjectHeadBytes));
    const std::string name = ProjectNameOfHead(head, false);
    Require(name.find_first_of("\r\n") == std::string::npos, "a name is one line");
    if (!name.empty())
        Require(ProjectNameOfHead(head + "\r\nmore", true) == name, "what follows the name's line changes nothing");
    return 0;
}
