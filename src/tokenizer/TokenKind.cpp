/*
 * Picks out the directive keywords by a switch that keeps no state. A kind not listed gives false,
 * tokIdentifier and tokNone included, so a new directive keyword counts as one only once its case
 * is added.
 */
#include "tokenizer/TokenKind.h"

bool IsDirectiveKind(TTokenKind Kind)
{
    switch (Kind) {
    case tokAbsolute:
    case tokAbstract:
    case tokAssembler:
    case tokCdecl:
    case tokDefault:
    case tokDispid:
    case tokDynamic:
    case tokExport:
    case tokExternal:
    case tokFar:
    case tokForward:
    case tokIndex:
    case tokMessage:
    case tokName:
    case tokNear:
    case tokNodefault:
    case tokOverride:
    case tokPascal:
    case tokRead:
    case tokReadonly:
    case tokRegister:
    case tokResident:
    case tokSafecall:
    case tokStdcall:
    case tokStored:
    case tokVirtual:
    case tokWrite:
    case tokWriteonly:
        return true;
    default:
        return false;
    }
}
