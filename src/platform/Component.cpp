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
    if (FOwner) {
        FOwner->FComponents.push_back(this);
        FOwner->FByNameValid = false;
    }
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
        FOwner->FByNameValid = false;
    }
}

void TComponent::SetName(const std::string &name)
{
    FName = name;
    if (FOwner)
        FOwner->FByNameValid = false;
    if (FSelf)
        FSelf->setObjectName(QString::fromStdString(name));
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
            FByName.emplace(Lower(c->FName), c);
        FByNameValid = true;
    }
    auto it = FByName.find(Lower(name));
    return it == FByName.end() ? nullptr : it->second;
}
