#include "SrcBA/MainGlobals.h"

int CalcNorm = 1;
int DefaultCalcType = -1;
std::vector<std::string> CheckMessageList;
