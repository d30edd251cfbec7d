#pragma once

#include <string>

class THelpItem;

/// The project-wide lookup by name that the owner tree falls back on: the first unit in
/// registry order that declares Name. A build provides one (with its index); without one
/// an item asks its project.
class TNameLookup {
public:
    virtual THelpItem* FindInUnits(const std::string& Name) const = 0;

protected:
    ~TNameLookup() = default;
};
