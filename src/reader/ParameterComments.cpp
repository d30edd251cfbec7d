#include "reader/ParameterComments.h"

#include "reader/DeclarationSyntax.h"
#include "reader/DocCommentCollector.h"
#include "reader/TypeParameters.h"
#include "tokenizer/ParserMark.h"
#include "tokenizer/TokenKind.h"

namespace {

/// Whether the current token, at the start of a group of names, is the word that says how
/// the group is passed (const, var, out, constref) rather than the group's first name.
bool IsModifier(TmPasParser& Parser)
{
    const TTokenKind Kind = Parser.Kind();
    if (Kind != tokConst && Kind != tokVar && Kind != tokOut && !IsWord(Parser, "constref"))
        return false;
    const TTokenKind Next = PeekSignificant(Parser);
    return IsNameKind(Next) || Next == tokSymbol;
}

} // namespace

std::vector<TWrittenParameterComment> ReadParameterComments(TmPasParser& Parser)
{
    std::vector<TWrittenParameterComment> Found;
    const bool Round = Parser.Kind() == tokRoundOpen;
    if (!Round && Parser.Kind() != tokSquareOpen)
        return Found;
    auto Depth = [&] { return Round ? Parser.FRoundCount : Parser.FSquareCount; };
    auto OtherDepth = [&] { return Round ? Parser.FSquareCount : Parser.FRoundCount; };
    const uint8_t ListDepth = Depth();
    const uint8_t OtherAtStart = OtherDepth();
    // Inside brackets of the list's own: a type's, a default value's or an attribute's.
    auto Inside = [&] { return Depth() > ListDepth || OtherDepth() != OtherAtStart; };
    // An attribute in front of a name ([Ref] const A) leaves the name to come.
    bool Attribute = false;

    TDocCommentCollector Front(TCommentForms::All);
    // The names of the group being read, or after its ";" of the group just read, and
    // whether each has a comment of its own.
    std::vector<std::string> Group;
    std::vector<bool> Own;
    bool InNames = true;
    // Where a name may begin: at the start of the list, after a ";" or a name's ",".
    bool AtName = true;
    bool GroupEnded = false;
    // What a comment behind the current token describes.
    enum class TBehind : uint8_t { Nothing, LastName, Group } Behind = TBehind::Nothing;

    // A group whose names could not be read takes no comment of the one before it.
    auto Forget = [&] {
        if (GroupEnded) {
            Group.clear();
            Own.clear();
            GroupEnded = false;
        }
    };
    auto GiveToGroup = [&](std::string Comment) {
        bool AnyOwn = false;
        for (const bool O : Own)
            AnyOwn = AnyOwn || O;
        for (size_t I = AnyOwn ? Group.size() - 1 : 0; I < Group.size(); ++I)
            Found.push_back({Group[I], I + 1 == Group.size() ? std::move(Comment) : Comment});
    };

    for (;;) {
        if (Behind != TBehind::Nothing && !Group.empty())
            for (std::string& Comment : TDocCommentCollector::ReadTrailing(Parser)) {
                if (Behind == TBehind::LastName) {
                    Found.push_back({Group.back(), std::move(Comment)});
                    Own.back() = true;
                } else {
                    GiveToGroup(std::move(Comment));
                }
            }
        Behind = TBehind::Nothing;
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText || Depth() < ListDepth)
            break;
        if (AtName && !Inside()) {
            // A parameter's comment names no include file: the directive is left as it stands.
            std::string IncludeFile;
            if (Front.Feed(Parser, IncludeFile))
                continue;
        }
        if (IsJunkKind(Kind))
            continue;
        if (Round && AtName && InNames && Kind == tokSquareOpen && !Attribute)
            Attribute = true;
        if (Attribute) {
            Attribute = Inside();
            continue;
        }
        if (Inside()) {
            AtName = false;
            continue;
        }
        switch (Kind) {
        case tokSemicolon:
            InNames = true;
            AtName = true;
            GroupEnded = true;
            Front.Clear();
            Behind = TBehind::Group;
            continue;
        case tokComma:
            if (InNames) {
                Forget();
                AtName = true;
                Front.Clear();
                Behind = TBehind::LastName;
            } else {
                Behind = TBehind::Group;
            }
            continue;
        case tokColon:
            if (InNames) {
                Forget();
                InNames = false;
                AtName = false;
                Behind = TBehind::Group;
                continue;
            }
            break;
        default:
            break;
        }
        const bool First = GroupEnded || Group.empty();
        if (InNames && AtName && First && IsModifier(Parser))
            continue;
        if (InNames && AtName && (IsNameKind(Kind) || ReadEscapedName(Parser))) {
            if (First) {
                Group.clear();
                Own.clear();
                GroupEnded = false;
            }
            Group.push_back(Parser.GetText());
            Own.push_back(false);
            if (!Front.Pending().empty()) {
                Found.push_back({Group.back(), Front.Take()});
                Own.back() = true;
            }
            AtName = false;
            Behind = TBehind::LastName;
            continue;
        }
        if (InNames)
            Forget();
        AtName = false;
        // Behind a type, a default value, or the bracket that closes one of theirs.
        if (!InNames)
            Behind = TBehind::Group;
    }
    return Found;
}
