#pragma once
// What an element was last calculated from, and what that gave: the calculation
// settings, the language file in use (the texts of the check's messages), how many row
// descriptions had been changed (their bounds), the verdict and the check's messages.
// The inputs are not kept here: their edit marks (ElementValues.h, EditedList.h) say
// whether they changed. A project is
// calculated anew after every applied edit; an element that was not edited and whose
// other inputs are all as they were replays its verdict and messages instead of
// checking, converting and calculating again, and its twin still holds what the
// calculation gave. A copy starts with nothing remembered.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UBTdataIO.h"
#include "calc/CalcSettings.h"

#include <string>
#include <vector>

class TLastCalculation {
public:
    TLastCalculation() = default;
    TLastCalculation(const TLastCalculation &) {}
    TLastCalculation &operator=(const TLastCalculation &)
    {
        Forget();
        Checked = false;
        return *this;
    }

    bool Holds(const TCalcSettings &settings, bool edited) const { return Known && !edited && SameBasis(settings); }
    // The last check, on the same settings, language file and row bounds, found every
    // input valid, and the twin took its numbers; a conversion in between (Forget) does
    // not change that. A row that was not edited since would pass again as it stands.
    bool Passed(const TCalcSettings &settings) const { return Checked && WasValid && SameBasis(settings); }
    void Remember(const TCalcSettings &settings, bool valid, const std::vector<std::string> &messages)
    {
        Settings = settings;
        Texts = LanguageFileLoads();
        Descrs = ItemDescrChanges();
        WasValid = valid;
        Messages = messages;
        Known = true;
        Checked = true;
    }
    // A check without a calculation (an editor's working copy): it counts for Passed.
    void RememberCheck(const TCalcSettings &settings, bool valid)
    {
        Remember(settings, valid, {});
        Forget();
    }
    // The verdict of `other`'s last check, for a copy of its values (an editor's working
    // copy just loaded from it): its rows pass as they stand when the other's passed.
    void TakeCheckOf(const TLastCalculation &other)
    {
        Forget();
        Checked = other.Checked;
        Settings = other.Settings;
        Texts = other.Texts;
        Descrs = other.Descrs;
        WasValid = other.WasValid;
    }
    void Forget()
    {
        Known = false;
        Messages.clear();
    }

    bool Valid() const { return WasValid; }
    // A calculation was remembered and its check found the inputs invalid.
    bool Failed() const { return Known && !WasValid; }
    const std::vector<std::string> &CheckMessages() const { return Messages; }

private:
    bool SameBasis(const TCalcSettings &settings) const
    {
        return settings.CalcNorm == Settings.CalcNorm && settings.LanguageIndex == Settings.LanguageIndex &&
               Texts == LanguageFileLoads() && Descrs == ItemDescrChanges();
    }

    bool Known = false;
    bool Checked = false; // a calculation was remembered, even if forgotten since
    TCalcSettings Settings;
    unsigned Texts = 0;
    unsigned Descrs = 0;
    bool WasValid = false;
    std::vector<std::string> Messages;
};
