/*
 * Defines the memo's per-thread instance, constant-initialised before any use.
 */
#include "calc/Lg10Memo.h"

constinit thread_local TLg10Memo TLg10Memo::memo{};
