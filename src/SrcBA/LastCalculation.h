#pragma once
// What an element was last calculated from, and what that gave: its inputs (the
// values of its rows and whatever else the kind calculates from), the calculation
// settings, the language file in use (the texts of the check's messages), its rows'
// descriptions and bounds, the verdict and the check's messages. A project is
// calculated anew after every applied edit; an element whose inputs are all as
// they were replays its verdict and messages instead of checking, converting and
// calculating again, and its twin still holds what the calculation gave. A copy
// starts with nothing remembered.
#include "SrcBA/LanguageTable.h"
#include "SrcBA/UBTdataIO.h"
#include "calc/CalcSettings.h"

#include <string>
#include <tuple>
#include <vector>

template <class... Inputs> class TLastCalculation {
public:
    TLastCalculation() = default;
    TLastCalculation(const TLastCalculation &) {}
    TLastCalculation &operator=(const TLastCalculation &)
    {
        Forget();
        return *this;
    }

    bool Holds(const TCalcSettings &settings, const TDataItems &rows, const std::tuple<const Inputs &...> &inputs) const
    {
        if (!Known || settings.CalcNorm != Settings.CalcNorm || settings.LanguageIndex != Settings.LanguageIndex ||
            Texts != LanguageFileLoads() || rows.size() != Rows.size())
            return false;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Descr != Rows[i]) // one shared copy per description: same pointer, same bounds
                return false;
        return inputs == From;
    }
    void Remember(const TCalcSettings &settings, const TDataItems &rows, bool valid,
                  const std::vector<std::string> &messages, const std::tuple<const Inputs &...> &inputs)
    {
        From = inputs;
        Settings = settings;
        Texts = LanguageFileLoads();
        Rows.resize(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            Rows[i] = rows[i].Descr;
        WasValid = valid;
        Messages = messages;
        Known = true;
    }
    void Forget()
    {
        Known = false;
        From = {};
        Rows.clear();
        Messages.clear();
    }

    bool Valid() const { return WasValid; }
    // A calculation was remembered and its check found the inputs invalid.
    bool Failed() const { return Known && !WasValid; }
    const std::vector<std::string> &CheckMessages() const { return Messages; }

private:
    bool Known = false;
    std::tuple<Inputs...> From;
    TCalcSettings Settings;
    unsigned Texts = 0;
    std::vector<const TDataItemDescr *> Rows;
    bool WasValid = false;
    std::vector<std::string> Messages;
};
