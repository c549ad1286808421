/*
 * Turns a failed lookup by name into an assertion whose text tells a wrong kind from a missing
 * control.
 */
#include "platform/ComponentNamed.h"

#include "platform/base/Assert.h"

void ComponentMissing(const TComponent &owner, const std::string &name, bool otherKind)
{
    const std::string what =
        "control \"" + name + "\" of " + owner.Name.Get() + (otherKind ? " is of another kind" : " was never created");
    AssertionFailed(what.c_str(), __FILE__, __LINE__);
}
