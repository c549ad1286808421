/*
 * Defines the thread-local memo object, constant-initialised, so no start-up code runs.
 */
#include "calc/CalcMemo.h"

constinit thread_local TLg10Memo TLg10Memo::memo{};
