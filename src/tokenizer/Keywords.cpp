/*
 * Tells which token kind a word has: a Pascal keyword in any letter case, or tokIdentifier. The
 * hash is the plain sum of the upper-cased bytes, and a switch on it leaves at most a few
 * candidates, which are then compared letter by letter. KeywordKind computes that sum itself,
 * while KeywordKindOfHash takes it from a caller that has it already. The sum only selects
 * candidates and the comparison decides, so a word that merely shares a sum with a keyword stays
 * an identifier. Nothing is allocated and no state is kept between calls.
 */
#include "tokenizer/Keywords.h"

namespace {

// No keyword is longer than this; longer words are identifiers without a lookup.
constexpr size_t MaxKeywordLength = 14;

// Compared in place, without an upper-case copy: clearing bit 5 of a byte gives an
// upper-case letter only for that letter in either case, whatever the byte.
template <size_t N>
inline bool Equals(const char* Word, size_t Length, const char (&Keyword)[N])
{
    // N counts the literal's closing NUL, hence N - 1. Sums can agree across lengths: "A11" gives
    // 65 + 49 + 49 = 163, the sum of "TO", and is turned away here before a letter is compared.
    if (Length != N - 1)
        return false;
    // Keyword must be spelled in upper case. A digit in it could never match, since the mask turns
    // '1' (0x31) into 0x11.
    for (size_t I = 0; I < N - 1; ++I)
        if ((static_cast<unsigned char>(Word[I]) & 0xDF) != static_cast<unsigned char>(Keyword[I]))
            return false;
    return true;
}

template <size_t N>
inline TTokenKind Match(const char* Word, size_t Length, const char (&Keyword)[N], TTokenKind Kind)
{
    return Equals(Word, Length, Keyword) ? Kind : tokIdentifier;
}

} // namespace

// Adds the bytes as they stand, without folding case, so the sum fits the switch in
// KeywordKindOfHash only for an upper-case word: "IF" gives 73 + 70 = 143, but "if" gives 207. A
// very long word wraps modulo 2^32.
uint32_t KeywordHash(const char* Word, size_t Length)
{
    uint32_t Hash = 0;
    for (size_t I = 0; I < Length; ++I)
        Hash += static_cast<unsigned char>(Word[I]);
    return Hash;
}

// Goes by the string's size, so a NUL within the word does not end it.
uint32_t KeywordHash(const std::string& Word) { return KeywordHash(Word.data(), Word.size()); }

// Word needs no closing NUL, as only Length bytes are read. The letters alone decide: a variable
// called Name or Index comes back as tokName or tokIndex, and it is for the caller to judge
// whether that fits the place.
TTokenKind KeywordKind(const char* Word, size_t Length)
{
    if (Length < 2 || Length > MaxKeywordLength)
        return tokIdentifier;
    uint32_t Hash = 0;
    for (size_t I = 0; I < Length; ++I) {
        unsigned char C = static_cast<unsigned char>(Word[I]);
        // Folding makes each spelling give the sum of the upper-case one: "End" adds 69 + 78 + 68
        // = 215, the label of END. Digits, underscores and bytes from 128 up count unchanged.
        if (C >= 'a' && C <= 'z')
            C = static_cast<unsigned char>(C - ('a' - 'A'));
        Hash += C;
    }
    return KeywordKindOfHash(Word, Length, Hash);
}

// Hash must be the sum of the word's bytes with a to z upper-cased. A wrong sum can only turn a
// keyword into an identifier, never into another keyword, because each case still compares the
// spelling.
TTokenKind KeywordKindOfHash(const char* Word, size_t Length, uint32_t Hash)
{
    // Tested again for callers that come here directly. A new keyword of more than 14 letters
    // needs MaxKeywordLength raised, or it is refused here before the switch.
    if (Length < 2 || Length > MaxKeywordLength)
        return tokIdentifier;
    // Words that share a hash are told apart by at most three comparisons.
    // clang-format off
    switch (Hash) {
    // A new keyword goes under the sum of its upper-case letters. When that label exists already,
    // it must join that case, since a switch cannot hold the same label twice.
    case 143: return Match(Word, Length, "IF", tokIf);
    case 147: return Match(Word, Length, "DO", tokDo);
    case 148: return Match(Word, Length, "AS", tokAs);
    case 149: return Match(Word, Length, "OF", tokOf);
    case 151: return Match(Word, Length, "IN", tokIn);
    case 156: return Match(Word, Length, "IS", tokIs);
    case 161: return Match(Word, Length, "OR", tokOr);
    case 163: return Match(Word, Length, "TO", tokTo);
    case 211: return Match(Word, Length, "AND", tokAnd);
    case 215: return Match(Word, Length, "END", tokEnd);
    case 217: return Match(Word, Length, "FAR", tokFar);
    case 224: return Match(Word, Length, "MOD", tokMod);
    case 225: return Match(Word, Length, "ASM", tokAsm);
    case 227:
        if (Equals(Word, Length, "DIV")) return tokDiv;
        return Match(Word, Length, "NIL", tokNil);
    case 231:
        if (Equals(Word, Length, "FOR")) return tokFor;
        return Match(Word, Length, "SHL", tokShl);
    case 233: return Match(Word, Length, "VAR", tokVar);
    case 236: return Match(Word, Length, "SET", tokSet);
    case 237: return Match(Word, Length, "SHR", tokShr);
    // The sum ignores the order of letters: "TON" also gives 241 and comes here, but fails the
    // comparison and stays an identifier.
    case 241: return Match(Word, Length, "NOT", tokNot);
    case 248: return Match(Word, Length, "OUT", tokOut);
    case 249: return Match(Word, Length, "XOR", tokXor);
    case 255: return Match(Word, Length, "TRY", tokTry);
    // CASE is 67 + 65 + 83 + 69 and READ is 82 + 69 + 65 + 68, both 284. The last candidate goes
    // through Match, which also supplies tokIdentifier when none fits.
    case 284:
        if (Equals(Word, Length, "CASE")) return tokCase;
        return Match(Word, Length, "READ", tokRead);
    case 288: return Match(Word, Length, "FILE", tokFile);
    case 289: return Match(Word, Length, "NAME", tokName);
    case 294: return Match(Word, Length, "NEAR", tokNear);
    case 297: return Match(Word, Length, "ELSE", tokElse);
    case 303: return Match(Word, Length, "THEN", tokThen);
    case 313: return Match(Word, Length, "GOTO", tokGoto);
    case 316: return Match(Word, Length, "WITH", tokWith);
    case 320:
        if (Equals(Word, Length, "UNIT")) return tokUnit;
        return Match(Word, Length, "USES", tokUses);
    case 322: return Match(Word, Length, "TYPE", tokType);
    case 347: return Match(Word, Length, "CDECL", tokCdecl);
    case 352: return Match(Word, Length, "LABEL", tokLabel);
    case 357: return Match(Word, Length, "BEGIN", tokBegin);
    case 372: return Match(Word, Length, "RAISE", tokRaise);
    case 374: return Match(Word, Length, "CLASS", tokClass);
    case 376: return Match(Word, Length, "INDEX", tokIndex);
    case 377: return Match(Word, Length, "WHILE", tokWhile);
    case 383: return Match(Word, Length, "ARRAY", tokArray);
    case 391: return Match(Word, Length, "CONST", tokConst);
    case 395: return Match(Word, Length, "WRITE", tokWrite);
    case 396: return Match(Word, Length, "UNTIL", tokUntil);
    case 424: return Match(Word, Length, "PACKED", tokPacked);
    case 436: return Match(Word, Length, "PASCAL", tokPascal);
    case 439: return Match(Word, Length, "OBJECT", tokObject);
    case 445: return Match(Word, Length, "DISPID", tokDispid);
    // Three keywords share this sum, as under 517, so an identifier that lands here costs up to
    // three comparisons.
    case 447:
        if (Equals(Word, Length, "INLINE")) return tokInline;
        if (Equals(Word, Length, "PUBLIC")) return tokPublic;
        return Match(Word, Length, "RECORD", tokRecord);
    case 449: return Match(Word, Length, "REPEAT", tokRepeat);
    case 457: return Match(Word, Length, "EXCEPT", tokExcept);
    case 465: return Match(Word, Length, "STORED", tokStored);
    case 471: return Match(Word, Length, "STRING", tokStringKeyword);
    case 475: return Match(Word, Length, "DOWNTO", tokDownto);
    case 482: return Match(Word, Length, "EXPORT", tokExport);
    case 517:
        if (Equals(Word, Length, "DEFAULT")) return tokDefault;
        if (Equals(Word, Length, "DYNAMIC")) return tokDynamic;
        return Match(Word, Length, "MESSAGE", tokMessage);
    case 519: return Match(Word, Length, "STDCALL", tokStdcall);
    case 527: return Match(Word, Length, "FINALLY", tokFinally);
    case 533:
        if (Equals(Word, Length, "FORWARD")) return tokForward;
        return Match(Word, Length, "LIBRARY", tokLibrary);
    case 536: return Match(Word, Length, "PROGRAM", tokProgram);
    case 539: return Match(Word, Length, "PRIVATE", tokPrivate);
    case 551: return Match(Word, Length, "VIRTUAL", tokVirtual);
    case 565: return Match(Word, Length, "EXPORTS", tokExports);
    case 571: return Match(Word, Length, "SAFECALL", tokSafecall);
    case 596: return Match(Word, Length, "ABSTRACT", tokAbstract);
    case 606:
        if (Equals(Word, Length, "READONLY")) return tokReadonly;
        return Match(Word, Length, "RESIDENT", tokResident);
    case 607: return Match(Word, Length, "ABSOLUTE", tokAbsolute);
    case 608: return Match(Word, Length, "OVERRIDE", tokOverride);
    case 611: return Match(Word, Length, "EXTERNAL", tokExternal);
    case 613: return Match(Word, Length, "REGISTER", tokRegister);
    case 614: return Match(Word, Length, "FUNCTION", tokFunction);
    case 645: return Match(Word, Length, "PROPERTY", tokProperty);
    case 657: return Match(Word, Length, "INTERFACE", tokInterface);
    case 668: return Match(Word, Length, "INHERITED", tokInherited);
    case 670: return Match(Word, Length, "ASSEMBLER", tokAssembler);
    case 672: return Match(Word, Length, "PUBLISHED", tokPublished);
    case 673: return Match(Word, Length, "THREADVAR", tokThreadvar);
    case 674: return Match(Word, Length, "NODEFAULT", tokNodefault);
    case 676: return Match(Word, Length, "AUTOMATED", tokAutomated);
    case 681: return Match(Word, Length, "PROCEDURE", tokProcedure);
    case 682: return Match(Word, Length, "PROTECTED", tokProtected);
    case 717: return Match(Word, Length, "WRITEONLY", tokWriteonly);
    case 783: return Match(Word, Length, "DESTRUCTOR", tokDestructor);
    case 870: return Match(Word, Length, "CONSTRUCTOR", tokConstructor);
    case 904: return Match(Word, Length, "FINALIZATION", tokFinalization);
    case 961: return Match(Word, Length, "DISPINTERFACE", tokDispinterface);
    case 1062: return Match(Word, Length, "IMPLEMENTATION", tokImplementation);
    case 1064: return Match(Word, Length, "INITIALIZATION", tokInitialization);
    // The two words are the same two halves in the other order, so their sums are bound to be
    // equal.
    case 1087:
        if (Equals(Word, Length, "RESOURCESTRING")) return tokResourcestring;
        return Match(Word, Length, "STRINGRESOURCE", tokStringresource);
    // Most sums have no label, so such words end here without any comparison: "ON" gives 79 + 78 =
    // 157 and is an identifier.
    default:
        return tokIdentifier;
    }
    // clang-format on
}
