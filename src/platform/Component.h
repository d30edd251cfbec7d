#pragma once

#include <vector>

/// Owner tree: a component created with an owner joins the owner's list and is
/// destroyed with it. Nothing else of a component framework is needed.
class TComponent {
public:
    explicit TComponent(TComponent* AOwner);
    virtual ~TComponent();

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    /// Both walk the list: they are for inspection, not for inner loops.
    int ComponentCount() const;
    /// The owned components in creation order.
    TComponent* Component(int Index) const;
    /// Gives up every owned component, newest first: they have no owner afterwards, and the
    /// caller releases them, each with what it owns.
    std::vector<TComponent*> DetachOwned();

protected:
    /// Releases every owned component now, newest first, as the destructor would: for an
    /// owner whose own members must outlive its components.
    void DestroyOwned();

private:
    // An intrusive list, newest first: a vector per component cost more than a million
    // declarations can afford, and destruction (last created first) only pops the head.
    TComponent* FOwner;
    TComponent* FFirstOwned = nullptr;
    TComponent* FNextSibling = nullptr;
};
