/*
 * Proposes texts for the Rw input and checks the entered ones against a field table; both
 * functions work on their arguments alone.
 */
#include "SrcFX/Catalogues/RwInputCheck.h"

#include "SrcBA/LanguagePunctuation.h"
#include "SrcBA/LanguageTable.h"
#include "platform/base/Numbers.h"

namespace {

// The limits are held twice, as numbers for the comparison and as texts for the message, so both
// must be changed together.
struct Field {
    const char *Name;
    bool Optional;
    long double Min, Max;
    const char *MinText, *MaxText;
};

// The order must match the texts array in CheckRwInput, which uses the same index.
constexpr Field kFields[] = {
    {"Rw", false, 0.0L, 999.9L, "0.0", "999.9"},
    {"C", true, -999.9L, 999.9L, "-999.9", " 999.9"},
    {"Ctr", true, -999.9L, 999.9L, "-999.9", " 999.9"},
};

} // namespace

TRwProposal ProposeRwInput(long double massLawRw, int wallType)
{
    TRwProposal p;
    p.RwLabel = "Rw = " + FormatFixed(massLawRw, 7, 1) + " [dB]";
    if (wallType >= 1) {
        p.Proposed = true;
        // A mass-law Rw of 52 is proposed as 42.0.
        p.Rw = FormatFixed(massLawRw - 10, 7, 1);
        p.C = "-1.6";
        p.Ctr = "-4.6";
    }
    return p;
}

std::vector<std::string> CheckRwInput(const std::string &rw, const std::string &c, const std::string &ctr)
{
    const std::string *texts[3] = {&rw, &c, &ctr};
    std::vector<std::string> messages;
    for (int i = 0; i < 3; ++i) {
        const Field &f = kFields[i];
        const std::string &text = *texts[i];
        // Empty C and Ctr are skipped here, while an empty Rw goes on to the conversion.
        if (f.Optional && text.empty())
            continue;
        long double v = 0;
        if (!TryTextToFloat(text, v))
            messages.push_back(GetLngText("Format invalid") + LabelColon() + f.Name + "\r\n");
        else if (v < f.Min || v > f.Max)
            messages.push_back(GetLngText("Value invalid") + LabelColon() + f.Name + "\r\nmin:  " + f.MinText +
                               "\r\nmax:  " + f.MaxText + "\r\n");
    }
    return messages;
}
