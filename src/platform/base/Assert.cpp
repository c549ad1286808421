#include "platform/base/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void WriteToStderr(const std::string &message) { std::fprintf(stderr, "%s\n", message.c_str()); }

AssertionHandler g_handler = &WriteToStderr;

// "/home/x/sonitus/src/SrcBA/UElementeTree.cpp" -> "SrcBA/UElementeTree"
std::string SourceName(std::string_view file)
{
    for (std::string_view root : {"/src/", "/tests/"}) {
        size_t at = file.rfind(root);
        if (at != std::string_view::npos) {
            file.remove_prefix(at + root.size());
            break;
        }
    }
    size_t slash = file.rfind('/');
    size_t dot = file.rfind('.');
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
        file = file.substr(0, dot);
    return std::string(file);
}

} // namespace

void SetAssertionHandler(AssertionHandler handler) { g_handler = handler ? handler : &WriteToStderr; }

std::string AssertionMessage(const char *expression, const char *file, int line)
{
    return "Assertion failed: " + std::string(expression) + ", file " + SourceName(file) + ", line " +
           std::to_string(line);
}

void AssertionFailed(const char *expression, const char *file, int line)
{
    std::string message = AssertionMessage(expression, file, line);
    if (g_handler != &WriteToStderr)
        WriteToStderr(message);
    g_handler(message);
    std::abort();
}
