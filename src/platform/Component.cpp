#include "platform/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner)
{
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    if (FOwner) {
        // Searched from the back: components are mostly destroyed last created first.
        auto& Siblings = FOwner->FComponents;
        auto It = std::find(Siblings.rbegin(), Siblings.rend(), this);
        if (It != Siblings.rend())
            Siblings.erase(std::next(It).base());
        FOwner = nullptr;
    }
    // Each owned component removes itself from FComponents while it is destroyed.
    while (!FComponents.empty())
        delete FComponents.back();
}
