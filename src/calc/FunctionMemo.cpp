/*
 * Defines the two per-thread memo tables, constant-initialised with no slot marked filled.
 */
#include "calc/FunctionMemo.h"

constinit thread_local TFunctionMemo TFunctionMemo::logarithms{};
constinit thread_local TFunctionMemo TFunctionMemo::energies{};
