#include "writer/DescriptionToRtf.h"

#include "model/HelpItem.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/JumpId.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"
#include "tokenizer/DeclarationText.h"
#include "tokenizer/ParserMark.h"
#include "tokenizer/PasParser.h"
#include "writer/BuildContext.h"
#include "writer/HelpFormat.h"
#include "writer/KeywordMark.h"

#include <string>

namespace {

/// Reads the next token; when it is not of Kind, puts the tokenizer back as it was.
bool NextIs(TmPasParser& P, TTokenKind Kind)
{
    const TParserMark Mark(P);
    P.Next();
    if (P.Kind() == Kind)
        return true;
    Mark.Restore(P);
    return false;
}

std::string_view UnitNameRef(THelpItem* Item)
{
    THelpUnit* Unit = Item->OwnerUnit();
    return Unit ? std::string_view(Unit->FUnitName) : std::string_view();
}

/// Leaves the comments of a declaration's text out: the extended reading shows a
/// declaration on one line, where the rest after a "//" would read as commented out. A
/// comment and the blanks and line breaks after it become one blank, none at the end.
class TCommentGap {
public:
    /// Whether the current token, of Kind, is left out; Result is the text so far.
    bool Skips(TTokenKind Kind, std::string& Result)
    {
        if (Kind == tokBraceComment || Kind == tokParenComment || Kind == tokSlashComment ||
            Kind == tokCommentLineBreak) {
            FOpen = true;
            return true;
        }
        if (!FOpen || Kind == tokEndOfText)
            return false;
        if (Kind == tokSpace || Kind == tokLineBreak)
            return true;
        FOpen = false;
        // No blank before what closes or separates ("[0..3 {four}]").
        if (Kind == tokSquareClose || Kind == tokRoundClose || Kind == tokSemicolon || Kind == tokComma)
            TrimEnd(Result);
        else if (!Result.empty() && Result.back() != ' ')
            Result += ' ';
        return false;
    }
    /// At the end of the text: a comment there leaves no blank behind.
    void End(std::string& Result) const
    {
        if (FOpen)
            TrimEnd(Result);
    }

private:
    static void TrimEnd(std::string& Result)
    {
        while (!Result.empty() && Result.back() == ' ')
            Result.pop_back();
    }

    bool FOpen = false;
};

/// How many type arguments the "<...>" right after the current token gives (2 for
/// "<K, V>"), 0 when none follows or it never closes; the tokenizer does not move.
uint32_t TypeArgumentCount(TmPasParser& Parser)
{
    if (PeekSignificant(Parser) != tokLess)
        return 0;
    const TParserMark Mark(Parser);
    Parser.NextNonJunk();
    uint32_t Count = 1;
    int Depth = 1;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText || Kind == tokSemicolon || Kind == tokRoundClose) {
            Count = 0;
            break;
        }
        if (Kind == tokLess)
            ++Depth;
        else if (Kind == tokGreater && --Depth == 0)
            break;
        else if (Kind == tokComma && Depth == 1)
            ++Count;
    }
    Mark.Restore(Parser);
    return Count;
}

} // namespace

std::string TDescriptionToRtf::DescriptionToRtf(THelpItem& Item, TTextRef Text, bool AutoLink)
{
    return ConvertToRtf(Item, Text, AutoLink, true, false);
}

std::string TDescriptionToRtf::DeclarationToRtf(THelpItem& Item, TTextRef Text)
{
    // Declarations are written with "<" and ">" of their own (TList<Integer>, A < B), which
    // the extended reading shows as written instead of taking them for tags.
    return ConvertToRtf(Item, Text, true, !FBuild.Config().AsWritten, true);
}

std::string TDescriptionToRtf::Keywords(std::string_view Words)
{
    const TKeywordMark& Mark = FBuild.KeywordMark();
    if (!Mark.Active())
        return std::string(Words);
    std::string Result;
    const std::string Text(Words);
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    for (Parser.Next(); Parser.Kind() != tokEndOfText; Parser.Next())
        if (IsReservedWordKind(Parser.Kind()))
            Mark.Append(Result, Parser.FToken.View());
        else
            FBuild.Format().AppendEscaped(Result, Parser.FToken.Data(), Parser.FToken.Size());
    return Result;
}

std::string TDescriptionToRtf::LinkDeclaration(THelpItem& Item, TTextRef Declaration)
{
    std::string Result;
    // Nothing changes Declaration during the call, and its own NUL ends the text for the tokenizer.
    TmPasParser Parser;
    Parser.SetText(Declaration.c_str());
    const bool Extended = FBuild.Config().AsWritten;
    const TKeywordMark& Mark = FBuild.KeywordMark();
    TCommentGap Gap;
    bool Escapes = false;
    do {
        Parser.Next();
        if (Extended && Gap.Skips(Parser.Kind(), Result))
            continue;
        // "&Type" names something: its word is no reserved word.
        const bool Escaped = Escapes;
        Escapes = Parser.FToken.Size() == 1 && Parser.FToken.Data()[0] == '&';
        if (Parser.Kind() == tokColon) {
            // A parameter's type after its ":", up to the next ";" outside parentheses.
            const std::string Type = ReadToSemicolon(Parser);
            Result += ": ";
            Result += DeclarationToRtf(Item, Type);
            if (Parser.Kind() == tokSemicolon)
                Result += ";";
        } else if (Mark.Active() && !Escaped && IsReservedWordKind(Parser.Kind())) {
            Mark.Append(Result, Parser.FToken.View());
        } else {
            // A comment in a parameter list may hold braces and backslashes of its own.
            FBuild.Format().AppendEscaped(Result, Parser.FToken.Data(), Parser.FToken.Size());
        }
    } while (Parser.Kind() != tokEndOfText);
    Gap.End(Result);
    return Result;
}

std::string TDescriptionToRtf::ConvertToRtf(THelpItem& Item, TTextRef Text, bool AutoLink, bool Tags, bool Marks)
{
    TBuildContext& Build = FBuild;
    std::string Result;
    Result.reserve(Text.size() + Text.size() / 8);
    // Nothing changes Text during the call, and its own NUL ends the text for the tokenizer.
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    // A missing template is asked for at once, for its message, and then no more in this
    // text; its links are then written as nothing.
    const bool JumpMissing = Build.Config().Templates && !Build.HasTemplate("InternalJump");
    if (JumpMissing)
        Build.FillTemplate("InternalJump", {});
    // A member's lookups go through its type, which never answers with itself; the
    // project-wide lookup does, so a member can still link to its own type.
    THelpType* Type = Item.OwnerType();
    const bool MemberOfType = Type && Type != &Item;
    const THelpFormat& Format = Build.Format();
    const TKeywordMark* Mark = Marks && Build.KeywordMark().Active() ? &Build.KeywordMark() : nullptr;
    bool Escapes = false;

    bool TagOpen = false;
    std::string TagText;
    bool LinkNext = AutoLink;
    // Only a declaration's text is read without tags.
    TCommentGap Gap;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText)
            break;
        if (!Tags && Gap.Skips(Kind, Result))
            continue;
        // "&Type" names something: its word is no reserved word.
        const bool Escaped = Escapes;
        Escapes = Parser.FToken.Size() == 1 && Parser.FToken.Data()[0] == '&';
        if (!Tags && (Kind == tokLess || Kind == tokGreater)) {
            Format.AppendEscaped(Result, Kind == tokLess ? "<" : ">", 1);
            continue;
        }
        switch (Kind) {
        case tokLess:
            if (NextIs(Parser, tokLess)) {
                Format.AppendEscaped(Result, "<", 1);
            } else {
                TagOpen = true;
                TagText.clear();
            }
            break;
        case tokGreater:
            if (NextIs(Parser, tokGreater)) {
                Format.AppendEscaped(Result, ">", 1);
            } else if (TagOpen) {
                const std::string Tag = UpperCase(TagText);
                if (Tag == "IDENT")
                    LinkNext = true;
                else if (Tag == "TAB")
                    Result += Format.Tab();
                else if (Tag == "BR")
                    Result += Format.LineBreak();
                else if (Tag == "P")
                    Result += Format.Paragraph();
                else if (Tag == "NOIDENT")
                    LinkNext = false;
                TagOpen = false;
                TagText.clear();
            }
            break;
        case tokIdentifier: {
            const std::string Name = Parser.GetText();
            if (TagOpen) {
                TagText += Name;
                break;
            }
            THelpItem* Found = nullptr;
            if (LinkNext) {
                if (Type) {
                    Found = Type->FindLinkTarget(Name, &Build);
                    if (!Found && MemberOfType)
                        Found = Type->THelpItem::FindItem(Name, &Build);
                } else {
                    Found = Item.FindItem(Name, &Build);
                }
                // A generic and its plain namesake are told apart by the type arguments
                // written after the name, which only a declaration's text shows as such.
                // (A type is its own owner type, which is cheaper to ask for every link than
                // a cast.)
                if (THelpType* FoundType = Found ? Found->OwnerType() : nullptr;
                    FoundType == Found && FoundType && (FoundType->FOverloadCount > 1 || FoundType->FOverload > 1))
                    Found = FoundType->WithTypeParameters(Tags ? 0 : TypeArgumentCount(Parser));
                if (Found && !Build.IsVisible(*Found))
                    Found = nullptr;
                LinkNext = AutoLink;
            }
            if (Found && Found != &Item) {
                if (JumpMissing)
                    break;
                const std::string Id = JumpId(Found);
                Format.AppendLink(Result, Format.FillLink(Build, Name, Id, UnitNameRef(Found)));
            } else {
                Result += Name;
            }
            break;
        }
        case tokStringLiteral:
            Format.AppendEscaped(Result, Parser.FToken.Data(), Parser.FToken.Size());
            break;
        default:
            // Read from the text in place: a copy per token costs more than the append.
            if (TagOpen)
                Parser.FToken.AppendTo(TagText);
            else if (Mark && !Escaped && IsReservedWordKind(Kind))
                Mark->Append(Result, Parser.FToken.View());
            else
                Format.AppendEscaped(Result, Parser.FToken.Data(), Parser.FToken.Size());
            break;
        }
    }
    Gap.End(Result);
    return Result;
}
