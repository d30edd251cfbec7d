#include "reader/TypeParameters.h"

#include "platform/NameCollation.h"
#include "reader/DeclarationSyntax.h"
#include "tokenizer/ParserMark.h"

namespace {

// What a type parameter list holds besides its brackets: names, constraints (class,
// record, constructor, a type that may be qualified or generic itself) and separators.
bool BelongsToList(TTokenKind Kind)
{
    switch (Kind) {
    case tokComma:
    case tokColon:
    case tokSemicolon:
    case tokPoint:
    case tokClass:
    case tokRecord:
    case tokConstructor:
    case tokConst:
        return true;
    default:
        return IsNameKind(Kind);
    }
}

// After a ";" inside a list: whether a declaration of its own begins there (Name = ...),
// which means that the list was never closed. The parser is left as it was.
bool DeclarationFollows(TmPasParser& Parser)
{
    const TParserMark Mark(Parser);
    Parser.NextNonJunk();
    bool Follows = false;
    if (IsNameKind(Parser.Kind())) {
        Parser.NextNonJunk();
        Follows = Parser.Kind() == tokEqual || Parser.Kind() == tokLess;
    }
    Mark.Restore(Parser);
    return Follows;
}

} // namespace

bool ReadTypeParameters(TmPasParser& Parser, std::string& Text)
{
    Text.clear();
    if (PeekSignificant(Parser) != tokLess)
        return true;
    Parser.NextNonJunk();
    // The last significant token read, where a list never closed leaves the parser.
    TParserMark Sound(Parser);
    Text = "<";
    int Depth = 1;
    bool Blank = false;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (IsJunkKind(Kind)) {
            Blank = true;
            continue;
        }
        const bool Closes = Kind == tokGreater || Kind == tokGreaterEqual;
        if (Blank && Text.back() != '<' && !Closes)
            Text += ' ';
        Blank = false;
        if (Kind == tokLess) {
            ++Depth;
            Text += '<';
        } else if (Kind == tokGreater) {
            Text += '>';
            if (--Depth == 0)
                return true;
        } else if (Kind == tokGreaterEqual && Depth == 1) {
            // "TList<T>= class": the ">" closes the list and the "=" is read next, as if a
            // blank stood between them.
            Text += '>';
            Parser.FToken.FKind = tokGreater;
            Parser.FToken.FLength = 1;
            Parser.FRunPos = Parser.FToken.FStart + 1;
            return true;
        } else if (Kind == tokSemicolon && DeclarationFollows(Parser)) {
            break;
        } else if (BelongsToList(Kind)) {
            Parser.FToken.AppendTo(Text);
        } else {
            break;
        }
        Sound = TParserMark(Parser);
    }
    Sound.Restore(Parser);
    Text.clear();
    return false;
}

int TypeParameterCount(TTextRef Text)
{
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    int Count = 0;
    int Depth = 0;
    // After a ":" come the constraints of the names before it, up to the next ";".
    bool InConstraints = false;
    bool NameExpected = false;
    for (Parser.NextNonJunk(); Parser.Kind() != tokEndOfText; Parser.NextNonJunk()) {
        switch (Parser.Kind()) {
        case tokLess:
            if (++Depth == 1) {
                InConstraints = false;
                NameExpected = true;
            }
            break;
        case tokGreater:
            --Depth;
            break;
        case tokColon:
            if (Depth == 1)
                InConstraints = true;
            break;
        case tokSemicolon:
            if (Depth == 1) {
                InConstraints = false;
                NameExpected = true;
            }
            break;
        case tokComma:
            if (Depth == 1 && !InConstraints)
                NameExpected = true;
            break;
        default:
            if (Depth == 1 && NameExpected && IsNameKind(Parser.Kind())) {
                ++Count;
                NameExpected = false;
            }
            break;
        }
    }
    return Count;
}
