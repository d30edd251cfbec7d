#include "reader/SourceReading.h"

#include "reader/ExtendedReading.h"
#include "reader/SpecifiedReading.h"

const TSourceReading& TSourceReading::Of(TReading Reading)
{
    static const TSpecifiedReading Specified;
    static const TExtendedReading Extended;
    if (Reading == TReading::Extended)
        return Extended;
    return Specified;
}

bool IsCommonSectionKeyword(TTokenKind Kind)
{
    switch (Kind) {
    case tokConst:
    case tokFunction:
    case tokImplementation:
    case tokProcedure:
    case tokType:
    case tokVar:
        return true;
    default:
        return false;
    }
}
