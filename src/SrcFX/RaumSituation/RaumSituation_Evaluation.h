#pragma once
// The texts of the evaluation page, from the requirement table the calculation reads.
#include <string>

// "53 dB", or "---" for a value that is not available.
std::string RequirementText(long double dB);

struct REQUIREMENT_TEXTS_T {
    std::string RequiredRw, RecommendedRw, PermissibleLnw, RecommendedLnw;
};

// The four texts of (separation, building type, element index); "---" where the
// calculation finds no value, an index without an entry included.
REQUIREMENT_TEXTS_T RequirementTexts(int roomSit, int buildingType, int elementType);
