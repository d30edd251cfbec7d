#pragma once

#include <memory>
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
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Component(int Index) const { return FComponents[Index]; }

private:
    TComponent* FOwner;
    std::vector<TComponent*> FComponents;
};
