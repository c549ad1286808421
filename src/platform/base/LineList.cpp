/*
 * Holds the buffer-moving parts of the line list: growing it, handing it over and emptying it.
 * Each keeps Used and Ends in step with Buffer.
 */
#include "platform/base/LineList.h"

#include <algorithm>
#include <functional>

void TLineList::clear()
{
    Buffer.clear();
    Used = 0;
    Ends.clear();
}

TLineList &TLineList::operator=(TLineList &&other) noexcept
{
    if (this != &other) {
        Buffer = std::move(other.Buffer);
        Used = other.Used;
        Ends = std::move(other.Ends);
        other.clear();
    }
    return *this;
}

// The piece may lie in the buffer that resize is about to move, so its offset is taken beforehand
// and turned back into a pointer afterwards.
const char *TLineList::Grow(const char *s, size_t n)
{
    const std::less<const char *> before;
    const char *const begin = Buffer.data();
    const bool inside = !before(s, begin) && before(s, begin + Buffer.size());
    const size_t offset = inside ? static_cast<size_t>(s - begin) : 0;
    // Doubling keeps the copies of a long text to about its own size.
    Buffer.resize(std::max(Buffer.size() * 2, Used + n + 256));
    Buffer.resize(Buffer.capacity());
    return inside ? Buffer.data() + offset : s;
}

std::string TLineList::TakeText()
{
    // Cuts off the spare room and any open line.
    Buffer.resize(ClosedSize());
    std::string text = std::move(Buffer);
    clear();
    return text;
}

std::vector<std::string> TLineList::Strings() const { return std::vector<std::string>(begin(), end()); }
