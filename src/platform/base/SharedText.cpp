#include "platform/base/SharedText.h"

#include <mutex>
#include <unordered_set>

namespace {

struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// Node-based, so a stored text never moves; never destroyed, so no static
// destructor can leave another static's row pointing into freed memory.
struct TTexts {
    std::mutex Lock;
    std::unordered_set<std::string, THash, std::equal_to<>> Set;
};

TTexts &Texts()
{
    static TTexts *texts = new TTexts;
    return *texts;
}

} // namespace

const std::string &TSharedText::EmptyText() noexcept
{
    static const std::string *empty = new std::string;
    return *empty;
}

const std::string &TSharedText::Intern(std::string_view text)
{
    if (text.empty())
        return EmptyText();
    TTexts &t = Texts();
    std::lock_guard<std::mutex> guard(t.Lock);
    auto it = t.Set.find(text);
    if (it == t.Set.end())
        it = t.Set.emplace(text).first;
    return *it;
}

std::string TSharedText::Join(std::string_view a, std::string_view b)
{
    std::string s;
    s.reserve(a.size() + b.size());
    s += a;
    s += b;
    return s;
}
