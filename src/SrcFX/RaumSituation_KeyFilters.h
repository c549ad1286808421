#pragma once
// The character filters of the room-situation editor's numeric fields.
#include "platform/Types.h"

enum class TRaumKeyKind { SignedDecimal, UnsignedDecimal, UnsignedInteger, Expression };

// The character the field receives for a typed one, 0 when it is refused.
TKeyChar RaumFilterKey(TKeyChar key, TRaumKeyKind kind);
