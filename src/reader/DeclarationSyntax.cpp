#include "reader/DeclarationSyntax.h"

#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "reader/TypeParameters.h"
#include "reader/UnitReader.h"
#include "tokenizer/DeclarationText.h"
#include "tokenizer/ParserMark.h"

#include <string_view>
#include <vector>

namespace {

bool IsWordStart(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }

// The hint and linkage words that may follow a declaration's ";". Some are keywords to the
// tokenizer (external, export, name, public, library), the others identifiers.
bool IsHintOrLinkageWord(const TmPasParser& Parser, bool AmongFields)
{
    switch (Parser.Kind()) {
    case tokExternal:
    case tokExport:
    case tokName:
    case tokLibrary:
        return true;
    case tokPublic:
        return !AmongFields;
    case tokIdentifier: {
        const std::string_view Word(Parser.FToken.Data(), Parser.FToken.Size());
        for (const char* Hint : {"cvar", "deprecated", "platform", "experimental"})
            if (SameText(Word, Hint))
                return true;
        return false;
    }
    default:
        return false;
    }
}

// Whether the current token begins a directive of the declaration before it rather than
// a declaration of its own.
bool StartsTrailingDirective(TmPasParser& Parser, bool AmongFields)
{
    if (IsHintOrLinkageWord(Parser, AmongFields)) {
        const TTokenKind After = PeekSignificant(Parser);
        return After != tokColon && After != tokComma && After != tokEqual;
    }
    return IsNameKind(Parser.Kind()) && PeekSignificant(Parser) == tokSemicolon;
}

// The directive words of routine headings that the tokenizer takes for identifiers.
bool IsRoutineDirectiveWord(std::string_view Word)
{
    static const char* const Words[] = {"overload",         "reintroduce",    "static",         "deprecated",
                                        "platform",         "experimental",   "unimplemented",  "final",
                                        "varargs",          "noreturn",       "local",          "nostackframe",
                                        "iocheck",          "interrupt",      "compilerproc",   "internproc",
                                        "internconst",      "softfloat",      "hardfloat",      "mwpascal",
                                        "syscall",          "vectorcall",     "winapi",         "cppdecl",
                                        "oldfpccall",       "saveregisters",  "ms_abi_default", "ms_abi_cdecl",
                                        "sysv_abi_default", "sysv_abi_cdecl", "enumerator",     "weakexternal",
                                        "cblock",           "far16"};
    for (const char* Known : Words)
        if (SameText(Word, Known))
            return true;
    return false;
}

// Whether the current token, after a routine heading's ";", begins a directive of that
// routine rather than the next declaration or member.
bool StartsRoutineDirective(TmPasParser& Parser)
{
    const TTokenKind Kind = Parser.Kind();
    const bool Keyword = IsDirectiveKind(Kind) || Kind == tokInline || Kind == tokExternal || Kind == tokExport ||
                         Kind == tokForward || Kind == tokLibrary;
    if (!Keyword && Kind != tokIdentifier)
        return false;
    // A member or constant may be named like a directive.
    const TTokenKind After = PeekSignificant(Parser);
    if (After == tokColon || After == tokComma || After == tokEqual)
        return false;
    // Any word standing alone is one too: a macro such as extdecl, which the compiler
    // replaces by a calling convention.
    return Keyword || After == tokSemicolon ||
           IsRoutineDirectiveWord(std::string_view(Parser.FToken.Data(), Parser.FToken.Size()));
}

} // namespace

bool IsNameKind(TTokenKind Kind) { return Kind == tokIdentifier || IsDirectiveKind(Kind); }

bool StartsSectionDeclaration(TmPasParser& Parser)
{
    const TTokenKind Kind = Parser.Kind();
    if (Kind == tokIdentifier)
        return true;
    if (!IsDirectiveKind(Kind))
        return false;
    const TTokenKind Following = PeekSignificant(Parser);
    return Following == tokEqual || Following == tokColon || Following == tokComma;
}

bool ReadEscapedName(TmPasParser& Parser)
{
    if (Parser.Kind() != tokSymbol || Parser.FToken.Size() != 1 || *Parser.FToken.Data() != '&')
        return false;
    const TParserMark Mark(Parser);
    Parser.Next();
    if (Parser.FToken.Size() > 0 && IsWordStart(*Parser.FToken.Data()))
        return true;
    Mark.Restore(Parser);
    return false;
}

void NextNonJunkBeforeDirective(TmPasParser& Parser)
{
    for (;;) {
        const bool NewToken = Parser.FCommentState == csNoComment;
        Parser.Next();
        switch (Parser.Kind()) {
        case tokBraceComment:
            if (NewToken && Parser.FToken.Size() > 1 && Parser.FToken.Data()[1] == '$')
                return;
            break;
        case tokParenComment:
        case tokSlashComment:
        case tokLineBreak:
        case tokCommentLineBreak:
        case tokSpace:
            break;
        default:
            return;
        }
    }
}

bool ReadNameList(TmPasParser& Parser, std::vector<std::string>& Names, std::vector<std::vector<std::string>>* Trailing,
                  std::vector<int32_t>* Starts)
{
    if (Trailing)
        Trailing->assign(Names.size(), {});
    for (;;) {
        const TParserMark AtName(Parser);
        Parser.NextNonJunk();
        if (Parser.Kind() == tokColon) {
            AtName.Restore(Parser);
            return true;
        }
        if (Parser.Kind() != tokComma) {
            AtName.Restore(Parser);
            return false;
        }
        // A comment behind a name's "," describes that name.
        if (Trailing)
            Trailing->back() = TDocCommentCollector::ReadTrailing(Parser);
        const TParserMark AtComma(Parser);
        Parser.NextNonJunk();
        if (!ReadEscapedName(Parser) && !IsNameKind(Parser.Kind())) {
            AtComma.Restore(Parser);
            return false;
        }
        Names.push_back(Parser.GetText());
        if (Starts)
            Starts->push_back(Parser.FToken.FStart);
        if (Trailing)
            Trailing->emplace_back();
    }
}

void SkipSpoiledDeclaration(const TUnitReader& Reader, TmPasParser& Parser)
{
    const uint8_t Depth = Parser.FRoundCount;
    for (;;) {
        if (Parser.Kind() == tokEnd || Parser.Kind() == tokEndOfText)
            return;
        if (Parser.Kind() == tokSemicolon && static_cast<int8_t>(Parser.FRoundCount - Depth) <= 0)
            return;
        const TParserMark Before(Parser);
        Parser.Next();
        if (Reader.IsSectionKeyword(Parser)) {
            Before.Restore(Parser);
            return;
        }
    }
}

std::string ReadTrailingDirectives(TmPasParser& Parser, bool AmongFields)
{
    std::string Directives;
    while (Parser.Kind() == tokSemicolon) {
        const TParserMark AfterDeclaration(Parser);
        NextNonJunkBeforeDirective(Parser);
        if (!StartsTrailingDirective(Parser, AmongFields)) {
            AfterDeclaration.Restore(Parser);
            break;
        }
        Directives += ' ';
        Parser.FToken.AppendTo(Directives);
        const std::string Rest = ReadToSemicolon(Parser);
        if (!Rest.empty()) {
            Directives += ' ';
            Directives += Trim(Rest);
        }
        if (Parser.Kind() == tokSemicolon)
            Directives += ';';
    }
    return Directives;
}

std::string HintDirectives(const std::string& Text)
{
    // Most declarations hold no hint: none of the words occurs.
    const std::string Upper = UpperCase(Text);
    bool Any = false;
    for (const char* Word : {"DEPRECATED", "PLATFORM", "EXPERIMENTAL", "LIBRARY"})
        Any = Any || Upper.find(Word) != std::string::npos;
    if (!Any)
        return std::string();
    // The significant tokens outside brackets and inline records, whose fields may carry
    // hints of their own.
    struct TToken {
        TTokenKind Kind;
        std::string Text;
    };
    std::vector<TToken> Tokens;
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    int Records = 0;
    for (Parser.Next(); Parser.Kind() != tokEndOfText; Parser.Next()) {
        const TTokenKind Kind = Parser.Kind();
        if (IsJunkKind(Kind))
            continue;
        if (Kind == tokRecord)
            ++Records;
        else if (Kind == tokEnd && Records > 0)
            --Records;
        if (Parser.FRoundCount == 0 && Parser.FSquareCount == 0 && (Records == 0 || Kind == tokRecord))
            Tokens.push_back({Kind, Parser.GetText()});
    }
    auto IsWordToken = [](const TToken& T, const char* Word) {
        return T.Kind == tokIdentifier && SameText(T.Text, Word);
    };
    auto IsHint = [&](const TToken& T) {
        return T.Kind == tokLibrary || IsWordToken(T, "deprecated") || IsWordToken(T, "platform") ||
               IsWordToken(T, "experimental");
    };
    // What a hint may follow in the declaration proper: a name, a value or a closing bracket,
    // not an operator (A + platform names a constant).
    auto EndsOperand = [](TTokenKind Kind) {
        return Kind == tokIdentifier || Kind == tokNumber || Kind == tokFloat || Kind == tokStringLiteral ||
               Kind == tokRoundClose || Kind == tokSquareClose || Kind == tokEnd || Kind == tokStringKeyword ||
               (Kind != tokSymbol && IsNameKind(Kind));
    };
    // The hints that end each part of the text between semicolons; a part of hints alone
    // follows a ";" (" platform;").
    std::vector<std::string> Hints;
    size_t Begin = 0;
    for (size_t End = 0; End <= Tokens.size(); ++End) {
        if (End < Tokens.size() && Tokens[End].Kind != tokSemicolon)
            continue;
        std::vector<std::string> InPart;
        size_t At = End;
        while (At > Begin) {
            // A message with quotes in it ('Use ''Max''') may come as several literals.
            size_t Literal = At;
            while (Literal > Begin && Tokens[Literal - 1].Kind == tokStringLiteral)
                --Literal;
            if (Literal < At && Literal > Begin && IsWordToken(Tokens[Literal - 1], "deprecated")) {
                std::string Hint = Tokens[Literal - 1].Text + " ";
                for (size_t I = Literal; I < At; ++I)
                    Hint += Tokens[I].Text;
                InPart.push_back(std::move(Hint));
                At = Literal - 1;
            } else if (IsHint(Tokens[At - 1])) {
                InPart.push_back(Tokens[At - 1].Text);
                --At;
            } else {
                break;
            }
        }
        if (At > Begin ? EndsOperand(Tokens[At - 1].Kind) : Begin > 0)
            Hints.insert(Hints.end(), InPart.rbegin(), InPart.rend());
        Begin = End + 1;
    }
    std::string Joined;
    for (const std::string& Hint : Hints) {
        if (!Joined.empty())
            Joined += "; ";
        Joined += Hint;
    }
    return Joined;
}

std::string ReadHeadingDirectives(TmPasParser& Parser)
{
    std::string Directives;
    while (Parser.Kind() == tokSemicolon) {
        const TParserMark AfterHeading(Parser);
        NextNonJunkBeforeDirective(Parser);
        if (!StartsRoutineDirective(Parser)) {
            AfterHeading.Restore(Parser);
            break;
        }
        if (!Directives.empty())
            Directives += "; ";
        Parser.FToken.AppendTo(Directives);
        const std::string Rest = OnOneLine(ReadToSemicolon(Parser));
        if (!Rest.empty()) {
            Directives += ' ';
            Directives += Rest;
        }
    }
    return Directives;
}

std::string OnOneLine(const std::string& Text)
{
    // Most texts are on one line already: no line break, tab, comment or second blank.
    if (Text.find_first_of("\r\n\t{(/") == std::string::npos && Text.find("  ") == std::string::npos &&
        (Text.empty() || (Text.front() != ' ' && Text.back() != ' ')))
        return Text;
    std::string Line;
    Line.reserve(Text.size());
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    bool Blank = false;
    for (Parser.Next(); Parser.Kind() != tokEndOfText; Parser.Next()) {
        if (IsJunkKind(Parser.Kind())) {
            Blank = true;
            continue;
        }
        if (Blank && !Line.empty())
            Line += ' ';
        Blank = false;
        Parser.FToken.AppendTo(Line);
    }
    return Line;
}

std::string ReadMemberText(TmPasParser& Parser, bool StopAtDirective)
{
    std::string& Result = Parser.FScratch;
    Result.clear();
    const uint8_t Depth = Parser.FRoundCount;
    // Inline records open and not yet closed by their end.
    int Records = 0;
    bool PreviousBlank = false;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText)
            break;
        // Below zero when a ")" closed the list the member stands in.
        const int Level = static_cast<int8_t>(Parser.FRoundCount - Depth);
        if (Level < 0)
            break;
        if (Records == 0 && Level == 0 &&
            (Kind == tokSemicolon || Kind == tokEnd || (StopAtDirective && IsDirectiveKind(Kind))))
            break;
        if (Kind == tokRecord)
            ++Records;
        else if (Kind == tokEnd && Records > 0)
            --Records;
        // A member is shown on one line: blanks, line breaks and comments (after a "//" the
        // rest of the line would read as commented out) become one blank.
        const bool Blank = IsJunkKind(Kind);
        if (!Blank)
            Parser.FToken.AppendTo(Result);
        else if (!Result.empty() && !PreviousBlank)
            Result += ' ';
        PreviousBlank = Blank;
    }
    return Trim(Result);
}
