#include "platform/Component.h"

#include <QObject>
#include <algorithm>
#include <cctype>

namespace {
bool SameText(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

TComponent::TComponent(TComponent *AOwner, QObject *self)
    : Name([this] { return FName; }, [this](const std::string &n) { SetName(n); }), Owner([this] { return FOwner; }),
      ComponentCount([this] { return int(FComponents.size()); }), FOwner(AOwner), FSelf(self)
{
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
    }
}

void TComponent::SetName(const std::string &name)
{
    FName = name;
    if (FSelf)
        FSelf->setObjectName(QString::fromStdString(name));
}

TComponent *TComponent::Components(int i) const
{
    return i >= 0 && i < int(FComponents.size()) ? FComponents[i] : nullptr;
}

TComponent *TComponent::FindComponent(const std::string &name) const
{
    for (TComponent *c : FComponents)
        if (SameText(c->FName, name))
            return c;
    return nullptr;
}
