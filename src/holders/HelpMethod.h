#pragma once

#include "holders/HelpItem.h"

#include <cstdint>

enum TMethodKind : uint8_t { mkProcedure = 1, mkFunction = 2, mkConstructor = 3, mkDestructor = 4 };

/// A free routine of a unit, or a method of a class or object type.
class THelpMethod : public THelpItem {
public:
    explicit THelpMethod(TComponent* AOwner);

    std::string FDescription;
    /// The first directive after the heading, without its ";".
    std::string FDirectives;
    std::string FMethodName;
    /// The parameter list without the outer brackets.
    std::string FParameters;
    std::string FResultType;
    // At the end, where it takes no padding.
    TMethodKind FMethodKind = mkProcedure;

    using THelpItem::WriteTopic;
    void WriteTopic(TBuildContext& Build, TTextFile& F) override;
    /// Called on the routine's name; leaves the parser on the heading's ";" (or the one
    /// after the first directive).
    void Parse(TmPasParser& Parser) override;
};
