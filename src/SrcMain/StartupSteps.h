#pragma once
// What the start-up timer does next: the language panel while no valid language is
// chosen, then the standard panel while no valid standard is chosen, then the
// project of the command line or the start dialog.
#include <string>

enum class TStartStep { LanguagePanel, StandardPanel, OpenProject, StartDialog };

// 1..3 are languages; 0 reads the Default column but counts as not chosen.
bool IsValidLanguageIndex(int index);
// 1 DIN EN 12354, 2 SIA 181.
bool IsValidCalcNorm(int norm);

TStartStep NextStartStep(int languageIndex, int calcNorm, const std::string &commandLineProject);

// The project path of the command line: the one argument, a file:// address
// turned into its path; "" when none is given.
std::string CommandLineProject(int argc, char **argv);
