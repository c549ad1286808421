/*
 * Turns a failed assertion into a message, hands it to a replaceable handler and ends the process.
 * Source paths are cut down to a short name without extension, so the message does not depend on
 * where the checkout lies.
 */
#include "platform/base/Assert.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void WriteToStderr(const std::string &message) { std::fprintf(stderr, "%s\n", message.c_str()); }

AssertionHandler g_handler = &WriteToStderr;

#ifndef SONITUS_SOURCE_ROOT
#error "the build defines SONITUS_SOURCE_ROOT, the checkout's folder"
#endif

std::string WithSlashes(std::string_view path)
{
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// "<checkout>/src/SrcBA/UElementeTree.cpp" -> "SrcBA/UElementeTree", and
// "<checkout>/tests/SrcBA/ElementeTreeTest.cpp" -> "SrcBA/ElementeTreeTest", wherever the
// checkout lies. A path from elsewhere is named from its last src/ or tests/ folder on.
std::string SourceName(std::string_view path)
{
    const std::string file = WithSlashes(path), root = WithSlashes(SONITUS_SOURCE_ROOT);
    std::string_view rest = file;
    // The slash after the root matters: with the root /work/app, a file in /work/app2 must not
    // count as part of the checkout.
    if (!root.empty() && rest.size() > root.size() && rest.starts_with(root) && rest[root.size()] == '/') {
        rest.remove_prefix(root.size() + 1);
        for (std::string_view top : {"src/", "tests/"})
            if (rest.starts_with(top)) {
                rest.remove_prefix(top.size());
                break;
            }
    } else {
        // The later of the two folders wins: /opt/src/lib/tests/a.cpp becomes "a". With neither
        // folder present, from stays 0 and the whole path is kept.
        size_t from = 0;
        for (std::string_view top : {"/src/", "/tests/"})
            if (const size_t at = rest.rfind(top); at != std::string_view::npos)
                from = std::max(from, at + top.size());
        rest.remove_prefix(from);
    }
    const size_t slash = rest.rfind('/');
    const size_t dot = rest.rfind('.');
    // Only a dot after the last slash starts an extension; one in a folder name is left alone.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
        rest = rest.substr(0, dot);
    return std::string(rest);
}

} // namespace

// An empty handler restores the default, so g_handler can be called without a check.
void SetAssertionHandler(AssertionHandler handler) { g_handler = handler ? handler : &WriteToStderr; }

std::string AssertionMessage(const char *expression, const char *file, int line)
{
    return "Assertion failed: " + std::string(expression) + ", file " + SourceName(file) + ", line " +
           std::to_string(line);
}

void AssertionFailed(const char *expression, const char *file, int line)
{
    std::string message = AssertionMessage(expression, file, line);
    // Writes the message before a custom handler runs, so it is out even if that handler never
    // returns. The default handler is left out here to avoid printing it twice.
    if (g_handler != &WriteToStderr)
        WriteToStderr(message);
    g_handler(message);
    // Reached whenever the handler returns, so a handler cannot make the program carry on by
    // returning.
    std::abort();
}
