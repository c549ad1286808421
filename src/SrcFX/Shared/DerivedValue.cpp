#include "SrcFX/Shared/DerivedValue.h"

#include "SrcBA/ExprEval.h"
#include "SrcBA/FormUtils.h"
#include "platform/FormHelpers.h"
#include "platform/TEdit.h"
#include "platform/base/Numbers.h"

long double ShowDerivedValue(TEdit *edit, long double value, int digits)
{
    const std::string text = FormatFixed(value, 7, digits);
    SetTextSilently(edit, text);
    try {
        return StrToFloatExpr(text);
    } catch (const ExprError &) {
        return value; // no finite number: the range check on OK names it
    }
}
