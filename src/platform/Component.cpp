#include "platform/Component.h"

#include <QObject>
#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

TComponent::TComponent(TComponent *AOwner, QObject *self)
    : Name([this] { return FName; }, [this](const std::string &n) { SetName(n); }), Owner([this] { return FOwner; }),
      ComponentCount([this] { return int(FComponents.size()); }), FOwner(AOwner), FSelf(self)
{
    // Unnamed, so not in the owner's registry yet.
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    FDestroying = true;
    // Owned components die with their owner: those without a Qt parent are deleted here,
    // the others by Qt right after, once they know their owner is gone.
    std::vector<TComponent *> owned;
    owned.swap(FComponents);
    FByNameValid = false;
    for (TComponent *c : owned) {
        c->FOwner = nullptr;
        c->FDestroying = true;
    }
    for (TComponent *c : owned)
        if (!c->FSelf)
            delete c;
        else if (!c->FSelf->parent() && c->FSelf != FSelf)
            delete c->FSelf;
    if (FOwner) {
        auto &v = FOwner->FComponents;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        FOwner->Unregister(this, FName);
    }
}

void TComponent::SetName(const std::string &name)
{
    const std::string old = FName;
    FName = name;
    if (FOwner) {
        FOwner->Unregister(this, old);
        FOwner->Register(this);
    }
    if (FSelf)
        FSelf->setObjectName(QString::fromStdString(name));
}

// The registry is kept up to date as names come and go, so that a form that looks up
// controls while it builds them never makes it anew.
void TComponent::Register(TComponent *c) const
{
    if (!FByNameValid || c->FName.empty())
        return;
    auto [it, added] = FByName.emplace(Lower(c->FName), c);
    if (added || it->second == c)
        return;
    // Two of one name: the first in the owner's order is found.
    for (TComponent *o : FComponents)
        if (o == c || o == it->second) {
            it->second = o;
            return;
        }
}

void TComponent::Unregister(const TComponent *c, const std::string &name) const
{
    if (!FByNameValid || name.empty())
        return;
    const std::string key = Lower(name);
    auto it = FByName.find(key);
    if (it == FByName.end() || it->second != c)
        return;
    FByName.erase(it);
    for (TComponent *o : FComponents)
        if (o != c && Lower(o->FName) == key) {
            FByName.emplace(key, o);
            return;
        }
}

TComponent *TComponent::Components(int i) const
{
    return i >= 0 && i < int(FComponents.size()) ? FComponents[i] : nullptr;
}

TComponent *TComponent::FindComponent(const std::string &name) const
{
    if (!FByNameValid) {
        FByName.clear();
        for (TComponent *c : FComponents)
            if (!c->FName.empty())
                FByName.emplace(Lower(c->FName), c);
        FByNameValid = true;
    }
    auto it = FByName.find(Lower(name));
    return it == FByName.end() ? nullptr : it->second;
}
