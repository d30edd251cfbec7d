/*
 * Keeps each owner's components in a linked list threaded through the components themselves.
 * Construction pushes onto the head; destruction unlinks the component from its owner, then
 * deletes what it owns.
 */
#include "platform/Component.h"

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner)
{
    if (FOwner) {
        FNextSibling = FOwner->FFirstOwned;
        FOwner->FFirstOwned = this;
    }
}

TComponent::~TComponent()
{
    if (FOwner) {
        // Mostly the head: an owner destroys its components last created first.
        TComponent** Link = &FOwner->FFirstOwned;
        // Link addresses the pointer that leads here, so the head and a later entry are unlinked
        // alike.
        while (*Link && *Link != this)
            Link = &(*Link)->FNextSibling;
        if (*Link)
            *Link = FNextSibling;
        FOwner = nullptr;
    }
    DestroyOwned();
}

void TComponent::DestroyOwned()
{
    // Each owned component unlinks itself while it is destroyed.
    while (FFirstOwned)
        delete FFirstOwned;
}

int TComponent::ComponentCount() const
{
    int Count = 0;
    for (const TComponent* C = FFirstOwned; C; C = C->FNextSibling)
        ++Count;
    return Count;
}

// With three owned, Index 0 makes FromNewest 2, and two steps from the head reach the oldest.
TComponent* TComponent::Component(int Index) const
{
    // The list is newest first.
    int FromNewest = ComponentCount() - 1 - Index;
    TComponent* C = FFirstOwned;
    while (C && FromNewest-- > 0)
        C = C->FNextSibling;
    return C;
}

std::vector<TComponent*> TComponent::DetachOwned()
{
    std::vector<TComponent*> Owned;
    while (TComponent* C = FFirstOwned) {
        // The head moves on before the link is cleared; otherwise the rest of the list would be
        // lost.
        FFirstOwned = C->FNextSibling;
        C->FNextSibling = nullptr;
        C->FOwner = nullptr;
        Owned.push_back(C);
    }
    return Owned;
}
