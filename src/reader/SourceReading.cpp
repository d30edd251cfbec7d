/*
 * Maps a reading option to its one shared object, and tests a token kind against a fixed keyword
 * set.
 */
#include "reader/SourceReading.h"

#include "reader/ClassicReading.h"
#include "reader/ExtendedReading.h"

const TSourceReading& TSourceReading::Of(TReading Reading)
{
    static const TClassicReading Classic;
    static const TExtendedReading Extended;
    if (Reading == TReading::Extended)
        return Extended;
    // Any value other than Extended gets this one.
    return Classic;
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
    // Even tokResourcestring and tokThreadvar give false here.
    default:
        return false;
    }
}
