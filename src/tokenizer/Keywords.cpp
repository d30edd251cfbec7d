#include "tokenizer/Keywords.h"

#include <cstring>

namespace {

// No keyword is longer than this; longer words are identifiers without a lookup.
constexpr size_t MaxKeywordLength = 14;

template <size_t N>
inline bool Equals(const char* Up, size_t Length, const char (&Word)[N])
{
    return Length == N - 1 && std::memcmp(Up, Word, N - 1) == 0;
}

template <size_t N>
inline TTokenKind Match(const char* Up, size_t Length, const char (&Word)[N], TTokenKind Kind)
{
    return Equals(Up, Length, Word) ? Kind : tokIdentifier;
}

} // namespace

uint32_t KeywordHash(const char* Word, size_t Length)
{
    uint32_t Hash = 0;
    for (size_t I = 0; I < Length; ++I)
        Hash += static_cast<unsigned char>(Word[I]);
    return Hash;
}

uint32_t KeywordHash(const std::string& Word)
{
    return KeywordHash(Word.data(), Word.size());
}

TTokenKind KeywordKind(const char* Word, size_t Length)
{
    if (Length < 2 || Length > MaxKeywordLength)
        return tokIdentifier;
    char Up[MaxKeywordLength];
    uint32_t Hash = 0;
    for (size_t I = 0; I < Length; ++I) {
        unsigned char C = static_cast<unsigned char>(Word[I]);
        if (C >= 'a' && C <= 'z')
            C = static_cast<unsigned char>(C - ('a' - 'A'));
        Up[I] = static_cast<char>(C);
        Hash += C;
    }
    // Words that share a hash are told apart by at most three comparisons.
    switch (Hash) {
    case 143: return Match(Up, Length, "IF", tokIf);
    case 147: return Match(Up, Length, "DO", tokDo);
    case 148: return Match(Up, Length, "AS", tokAs);
    case 149: return Match(Up, Length, "OF", tokOf);
    case 151: return Match(Up, Length, "IN", tokIn);
    case 156: return Match(Up, Length, "IS", tokIs);
    case 161: return Match(Up, Length, "OR", tokOr);
    case 163: return Match(Up, Length, "TO", tokTo);
    case 211: return Match(Up, Length, "AND", tokAnd);
    case 215: return Match(Up, Length, "END", tokEnd);
    case 217: return Match(Up, Length, "FAR", tokFar);
    case 224: return Match(Up, Length, "MOD", tokMod);
    case 225: return Match(Up, Length, "ASM", tokAsm);
    case 227:
        if (Equals(Up, Length, "DIV")) return tokDiv;
        return Match(Up, Length, "NIL", tokNil);
    case 231:
        if (Equals(Up, Length, "FOR")) return tokFor;
        return Match(Up, Length, "SHL", tokShl);
    case 233: return Match(Up, Length, "VAR", tokVar);
    case 236: return Match(Up, Length, "SET", tokSet);
    case 237: return Match(Up, Length, "SHR", tokShr);
    case 241: return Match(Up, Length, "NOT", tokNot);
    case 248: return Match(Up, Length, "OUT", tokOut);
    case 249: return Match(Up, Length, "XOR", tokXor);
    case 255: return Match(Up, Length, "TRY", tokTry);
    case 284:
        if (Equals(Up, Length, "CASE")) return tokCase;
        return Match(Up, Length, "READ", tokRead);
    case 288: return Match(Up, Length, "FILE", tokFile);
    case 289: return Match(Up, Length, "NAME", tokName);
    case 294: return Match(Up, Length, "NEAR", tokNear);
    case 297: return Match(Up, Length, "ELSE", tokElse);
    case 303: return Match(Up, Length, "THEN", tokThen);
    case 313: return Match(Up, Length, "GOTO", tokGoto);
    case 316: return Match(Up, Length, "WITH", tokWith);
    case 320:
        if (Equals(Up, Length, "UNIT")) return tokUnit;
        return Match(Up, Length, "USES", tokUses);
    case 322: return Match(Up, Length, "TYPE", tokType);
    case 347: return Match(Up, Length, "CDECL", tokCdecl);
    case 352: return Match(Up, Length, "LABEL", tokLabel);
    case 357: return Match(Up, Length, "BEGIN", tokBegin);
    case 372: return Match(Up, Length, "RAISE", tokRaise);
    case 374: return Match(Up, Length, "CLASS", tokClass);
    case 376: return Match(Up, Length, "INDEX", tokIndex);
    case 377: return Match(Up, Length, "WHILE", tokWhile);
    case 383: return Match(Up, Length, "ARRAY", tokArray);
    case 391: return Match(Up, Length, "CONST", tokConst);
    case 395: return Match(Up, Length, "WRITE", tokWrite);
    case 396: return Match(Up, Length, "UNTIL", tokUntil);
    case 424: return Match(Up, Length, "PACKED", tokPacked);
    case 436: return Match(Up, Length, "PASCAL", tokPascal);
    case 439: return Match(Up, Length, "OBJECT", tokObject);
    case 445: return Match(Up, Length, "DISPID", tokDispid);
    case 447:
        if (Equals(Up, Length, "INLINE")) return tokInline;
        if (Equals(Up, Length, "PUBLIC")) return tokPublic;
        return Match(Up, Length, "RECORD", tokRecord);
    case 449: return Match(Up, Length, "REPEAT", tokRepeat);
    case 457: return Match(Up, Length, "EXCEPT", tokExcept);
    case 465: return Match(Up, Length, "STORED", tokStored);
    case 471: return Match(Up, Length, "STRING", tokStringKeyword);
    case 475: return Match(Up, Length, "DOWNTO", tokDownto);
    case 482: return Match(Up, Length, "EXPORT", tokExport);
    case 517:
        if (Equals(Up, Length, "DEFAULT")) return tokDefault;
        if (Equals(Up, Length, "DYNAMIC")) return tokDynamic;
        return Match(Up, Length, "MESSAGE", tokMessage);
    case 519: return Match(Up, Length, "STDCALL", tokStdcall);
    case 527: return Match(Up, Length, "FINALLY", tokFinally);
    case 533:
        if (Equals(Up, Length, "FORWARD")) return tokForward;
        return Match(Up, Length, "LIBRARY", tokLibrary);
    case 536: return Match(Up, Length, "PROGRAM", tokProgram);
    case 539: return Match(Up, Length, "PRIVATE", tokPrivate);
    case 551: return Match(Up, Length, "VIRTUAL", tokVirtual);
    case 565: return Match(Up, Length, "EXPORTS", tokExports);
    case 571: return Match(Up, Length, "SAFECALL", tokSafecall);
    case 596: return Match(Up, Length, "ABSTRACT", tokAbstract);
    case 606:
        if (Equals(Up, Length, "READONLY")) return tokReadonly;
        return Match(Up, Length, "RESIDENT", tokResident);
    case 607: return Match(Up, Length, "ABSOLUTE", tokAbsolute);
    case 608: return Match(Up, Length, "OVERRIDE", tokOverride);
    case 611: return Match(Up, Length, "EXTERNAL", tokExternal);
    case 613: return Match(Up, Length, "REGISTER", tokRegister);
    case 614: return Match(Up, Length, "FUNCTION", tokFunction);
    case 645: return Match(Up, Length, "PROPERTY", tokProperty);
    case 657: return Match(Up, Length, "INTERFACE", tokInterface);
    case 668: return Match(Up, Length, "INHERITED", tokInherited);
    case 670: return Match(Up, Length, "ASSEMBLER", tokAssembler);
    case 672: return Match(Up, Length, "PUBLISHED", tokPublished);
    case 673: return Match(Up, Length, "THREADVAR", tokThreadvar);
    case 674: return Match(Up, Length, "NODEFAULT", tokNodefault);
    case 676: return Match(Up, Length, "AUTOMATED", tokAutomated);
    case 681: return Match(Up, Length, "PROCEDURE", tokProcedure);
    case 682: return Match(Up, Length, "PROTECTED", tokProtected);
    case 717: return Match(Up, Length, "WRITEONLY", tokWriteonly);
    case 783: return Match(Up, Length, "DESTRUCTOR", tokDestructor);
    case 870: return Match(Up, Length, "CONSTRUCTOR", tokConstructor);
    case 904: return Match(Up, Length, "FINALIZATION", tokFinalization);
    case 961: return Match(Up, Length, "DISPINTERFACE", tokDispinterface);
    case 1062: return Match(Up, Length, "IMPLEMENTATION", tokImplementation);
    case 1064: return Match(Up, Length, "INITIALIZATION", tokInitialization);
    case 1087:
        if (Equals(Up, Length, "RESOURCESTRING")) return tokResourcestring;
        return Match(Up, Length, "STRINGRESOURCE", tokStringresource);
    default:
        return tokIdentifier;
    }
}
