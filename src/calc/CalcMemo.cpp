#include "calc/CalcMemo.h"

constinit thread_local TCalcMemo* TCalcMemo::current = nullptr;

TCalcMemo::TCalcMemo() : outer(current)
{
    current = this;
}

TCalcMemo::~TCalcMemo()
{
    current = outer;
}
