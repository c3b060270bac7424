#pragma once
// Whoever holds costume rows: redraws everything that shows the fighter after a costume was worn.

class IQJCostumeContentOwner {
public:
    virtual ~IQJCostumeContentOwner() = default;
    virtual void ResetAllUI() = 0;
};
