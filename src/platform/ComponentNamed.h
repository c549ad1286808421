#pragma once
// A component a form built itself, by name (case-insensitive) and kind. A name that was
// never created, or a component of another kind, is an internal error that names the
// control and its form, never a silent skip.
#include "platform/Component.h"

#include <string>

[[noreturn]] void ComponentMissing(const TComponent &owner, const std::string &name, bool otherKind);

template <class T = TComponent> T *ComponentNamed(const TComponent &owner, const std::string &name)
{
    TComponent *c = owner.FindComponent(name);
    auto *found = dynamic_cast<T *>(c);
    if (!found)
        ComponentMissing(owner, name, c != nullptr);
    return found;
}
