#pragma once

// A generated code base: units whose classes derive from classes of earlier units, whose
// descriptions name declarations of other units, whose names clash across units and
// kinds, and whose uses clauses order the units a name is looked up in, so that the
// project-wide lookup decides many links.

#include <cstdint>
#include <string>

namespace testsupport {

/// A small deterministic generator (its own, so the output does not depend on the
/// standard library's distributions).
class TRandom {
public:
    explicit TRandom(uint32_t Seed) : FState(Seed) {}
    uint32_t Below(uint32_t N)
    {
        FState = FState * 1664525u + 1013904223u;
        return (FState >> 8) % N;
    }

private:
    uint32_t FState;
};

/// N written with at least Width digits, zeros in front.
std::string Num(int N, int Width = 3);

/// The text of unit Gen<Index> (Gen000, Gen001, ...), drawing its choices from Random.
std::string UnitText(int Index, TRandom& Random);

} // namespace testsupport
