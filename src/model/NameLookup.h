#pragma once

#include <string>

class THelpItem;
class THelpUnit;

/// The project-wide lookup by name that the owner tree falls back on: the first unit in
/// registry order that declares Name; in the extended reading of a build, From (the unit
/// that asks, or null) and then the units its uses clauses name come before the rest. A
/// build provides one (with its index); without one an item asks its project.
class TNameLookup {
public:
    virtual THelpItem* FindInUnits(const std::string& Name, THelpUnit* From) const = 0;

protected:
    ~TNameLookup() = default;
};
