#pragma once
// A tree element that is nothing but its name, for report pages that only name their element.
#include "SrcBA/UTreeElement.h"

#include <string>
#include <utility>

class TNamedElement : public TTreeElement {
public:
    explicit TNamedElement(std::string name) : FName(std::move(name)) {}
    std::string GetName() override { return FName; }

private:
    std::string FName;
};
