#pragma once
// The Rw input dialog's values without its widgets: what it proposes for a mass-law
// Rw and what it refuses when the user accepts.
#include <string>
#include <vector>

struct TRwProposal {
    std::string RwLabel;   // lb_Rw
    bool Proposed = false; // wall type 1 or higher
    std::string Rw, C, Ctr;
};
TRwProposal ProposeRwInput(long double massLawRw, int wallType);

// One message per refused field, in the order Rw, C, Ctr; empty when all pass.
std::vector<std::string> CheckRwInput(const std::string &rw, const std::string &c, const std::string &ctr);
