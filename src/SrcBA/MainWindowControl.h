#pragma once
// The one control lookup that may find nothing: a hidden control of the main window
// (stock pictures, colour panels), which editors and reports opened without it (tests,
// headless reports) or beside a stand-in window go without. A control of the name that
// is of another kind is an internal error.
#include "platform/Component.h"

#include <string>

TComponent *MainWindowComponent(const std::string &name, bool (*isKind)(TComponent *));

template <class T> T *MainWindowControl(const std::string &name)
{
    return dynamic_cast<T *>(MainWindowComponent(name, [](TComponent *c) { return dynamic_cast<T *>(c) != nullptr; }));
}
