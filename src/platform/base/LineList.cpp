#include "platform/base/LineList.h"

#include <algorithm>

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

void TLineList::Grow(size_t n)
{
    // Doubling keeps the copies of a long text to about its own size.
    Buffer.resize(std::max(Buffer.size() * 2, Used + n + 256));
    Buffer.resize(Buffer.capacity());
}

std::string TLineList::TakeText()
{
    Buffer.resize(ClosedSize());
    std::string text = std::move(Buffer);
    clear();
    return text;
}

std::vector<std::string> TLineList::Strings() const { return std::vector<std::string>(begin(), end()); }
