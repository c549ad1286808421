/*
 * Filters keys typed into number fields and tells the planner about a refused one.
 * FilterNumberKeyAt passes the filter's result on to TellRefusedKey, which shows the reason and,
 * for numbers, makes the control refuse the following keys as well.
 */
#include "SrcBA/RefusedKeys.h"

#include "SrcBA/LanguageTable.h"
#include "platform/Control.h"
#include "platform/KeyRefusal.h"

#include <QString>

namespace {

std::string KeyText(char16_t key) { return QString(QChar(key)).toStdString(); }

// The refusals of a character in a number: what is typed after it would join the text
// before it into another number.
bool BreaksANumber(std::string_view reasonKey)
{
    return reasonKey == "Key_NumberOnly" || reasonKey == "Key_WholeNumberOnly";
}

} // namespace

void TellRefusedKey(TObject *sender, char16_t typed, char16_t kept, const char *reasonKey)
{
    // Codes below 32 are control characters such as Enter and Backspace, and 127 is Delete; none
    // is a typed character worth a message.
    if (kept != 0 || !reasonKey || typed < 32 || typed == 127)
        return;
    auto *control = dynamic_cast<TControl *>(sender);
    const std::string key = KeyText(typed);
    ShowKeyRefusal(control, FillIn(GetLngText(reasonKey), {key}));
    // The lambda keeps its own copy of the refused key, because it is called for later keys, after
    // this function has returned.
    if (control && BreaksANumber(reasonKey))
        control->RefuseFollowingKeys([key](TKeyChar next) {
            return FillIn(GetLngText("Key_AfterRefusedKey"), {KeyText(next), key});
        });
}

char16_t FilterNumberKeyAt(TObject *sender, char16_t key, NumberKeyClass keyClass)
{
    const char16_t kept = FilterNumberChar(key, keyClass);
    TellRefusedKey(sender, key, kept, keyClass == NumberKeyClass::Integer ? "Key_WholeNumberOnly" : "Key_NumberOnly");
    return kept;
}
