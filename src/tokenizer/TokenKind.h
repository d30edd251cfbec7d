#pragma once

#include <cstddef>
#include <cstdint>

// clang-format off
/// Kind of a scanned token. The values follow the declaration order of the kinds; no code
/// relies on them beyond being distinct.
enum TTokenKind : uint8_t {
    // 0 is a real keyword, so zeroed memory reads as tokAbsolute and not as tokNone (75); a token
    // has to be set to tokNone explicitly. A new kind needs a value of at most 255 that no other
    // kind has: 19, 30, 36 and 111 are free.
    tokAbsolute = 0, tokAbstract = 1, tokAnd = 2, tokParenComment = 3, tokArray = 4, tokAs = 5,
    tokCharCode = 6, tokAsm = 7, tokAssembler = 8, tokAssign = 9, tokAutomated = 10, tokBegin = 11,
    tokBadString = 12, tokBraceComment = 13, tokCase = 14, tokCdecl = 15, tokClass = 16, tokColon = 17,
    tokComma = 18, tokConst = 20, tokConstructor = 21, tokLineBreak = 22, tokCommentLineBreak = 23,
    tokDefault = 24, tokDestructor = 25, tokDispid = 26, tokDispinterface = 27, tokDiv = 28, tokDo = 29,
    tokDownto = 31, tokDynamic = 32, tokElse = 33, tokEnd = 34, tokEqual = 35, tokExcept = 37,
    tokExport = 38, tokExports = 39, tokExternal = 40, tokFar = 41, tokFile = 42, tokFinalization = 43,
    tokFinally = 44, tokFloat = 45, tokFor = 46, tokForward = 47, tokFunction = 48, tokGoto = 49,
    tokGreater = 50, tokGreaterEqual = 51, tokIdentifier = 52, tokIf = 53, tokImplementation = 54,
    tokIn = 55, tokIndex = 56, tokInherited = 57, tokInitialization = 58, tokInline = 59,
    tokHexNumber = 60, tokInterface = 61, tokIs = 62, tokStringKeyword = 63, tokLabel = 64,
    tokLibrary = 65, tokLess = 66, tokLessEqual = 67, tokMessage = 68, tokMinus = 69, tokMod = 70,
    tokName = 71, tokNear = 72, tokNil = 73, tokNodefault = 74, tokNone = 75, tokNot = 76,
    tokNotEqual = 77, tokEndOfText = 78, tokNumber = 79, tokObject = 80, tokOf = 81, tokOr = 82,
    tokOut = 83, tokOverride = 84, tokPacked = 85, tokPascal = 86, tokPlus = 87, tokPoint = 88,
    tokPrivate = 89, tokProcedure = 90, tokProgram = 91, tokProperty = 92, tokProtected = 93,
    tokPublic = 94, tokPublished = 95, tokRaise = 96, tokRead = 97, tokReadonly = 98, tokRecord = 99,
    tokRegister = 100, tokRepeat = 101, tokResident = 102, tokResourcestring = 103, tokRoundClose = 104,
    tokRoundOpen = 105, tokSafecall = 106, tokSemicolon = 107, tokSet = 108, tokShl = 109, tokShr = 110,
    tokSlashComment = 112, tokSquareClose = 113, tokSquareOpen = 114, tokSpace = 115, tokStar = 116,
    tokStdcall = 117, tokStored = 118, tokStringLiteral = 119, tokStringresource = 120, tokSymbol = 121,
    tokThen = 122, tokThreadvar = 123, tokTo = 124, tokTry = 125, tokType = 126, tokUnit = 127,
    tokUnknown = 128, tokUntil = 129, tokUses = 130, tokVar = 131, tokVirtual = 132, tokWhile = 133,
    tokWith = 134, tokWrite = 135, tokWriteonly = 136, tokXor = 137
};
// clang-format on

/// Blanks, line breaks and comments of every form: what NextNonJunk passes over, and what
/// every reader takes for no part of a declaration.
inline bool IsJunkKind(TTokenKind Kind)
{
    return Kind == tokSpace || Kind == tokLineBreak || Kind == tokCommentLineBreak || Kind == tokBraceComment ||
           Kind == tokParenComment || Kind == tokSlashComment;
}

/// True for the 28 directive keywords at which declaration reading stops.
bool IsDirectiveKind(TTokenKind Kind);
