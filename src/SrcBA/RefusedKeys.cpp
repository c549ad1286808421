#include "SrcBA/RefusedKeys.h"

#include "SrcBA/LanguageTable.h"
#include "platform/Control.h"
#include "platform/KeyRefusal.h"

#include <QString>

void TellRefusedKey(TObject *sender, char16_t typed, char16_t kept, const char *reasonKey)
{
    if (kept != 0 || !reasonKey || typed < 32 || typed == 127)
        return;
    const std::string key = QString(QChar(typed)).toStdString();
    ShowKeyRefusal(dynamic_cast<TControl *>(sender), FillIn(GetLngText(reasonKey), {key}));
}

char16_t FilterNumberKeyAt(TObject *sender, char16_t key, NumberKeyClass keyClass)
{
    const char16_t kept = FilterNumberChar(key, keyClass);
    TellRefusedKey(sender, key, kept, keyClass == NumberKeyClass::Integer ? "Key_WholeNumberOnly" : "Key_NumberOnly");
    return kept;
}
