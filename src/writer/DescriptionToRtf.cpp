#include "writer/BuildContext.h"
#include "writer/FormatText.h"
#include "model/HelpConst.h"
#include "model/HelpItem.h"
#include "model/HelpMethod.h"
#include "console/HelpProject.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "model/JumpId.h"
#include "writer/TagFillPlan.h"
#include "writer/Templates.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "tokenizer/PasParser.h"
#include "tokenizer/ParserMark.h"

#include <initializer_list>
#include <string>
#include <typeinfo>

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

} // namespace

namespace {

std::string_view UnitNameRef(THelpItem* Item)
{
    THelpUnit* Unit = Item->OwnerUnit();
    return Unit ? std::string_view(Unit->FUnitName) : std::string_view();
}

// The names as ids carry them, put together in Room only when they are not the declared
// name: every link asks for one.
std::string_view JumpNameRef(THelpType& Type, std::string& Room)
{
    if (Type.FOverload <= 1)
        return Type.FTypeName;
    Room = Type.JumpName();
    return Room;
}

std::string_view JumpNameRef(THelpMethod& Method, std::string& Room)
{
    if (Method.FOverload <= 1 && Method.FMethodKind != mkOperator)
        return Method.FMethodName;
    Room = Method.JumpName();
    return Room;
}

std::string_view TypeJumpNameRef(THelpItem* Item, std::string& Room)
{
    THelpType* Type = Item->OwnerType();
    return Type ? JumpNameRef(*Type, Room) : std::string_view();
}

// Prefix and the parts joined by "_", put together in one buffer: every link asks for one.
std::string JoinedId(const char* Prefix, std::initializer_list<std::string_view> Parts)
{
    size_t Size = std::char_traits<char>::length(Prefix);
    for (const std::string_view Part : Parts)
        Size += Part.size() + 1;
    std::string Id;
    Id.reserve(Size);
    Id += Prefix;
    bool First = true;
    for (const std::string_view Part : Parts) {
        if (!First)
            Id += '_';
        Id += Part;
        First = false;
    }
    return Id;
}

} // namespace

namespace {

std::string JumpIdOf(THelpConst& C) { return JoinedId("Constant_", {UnitNameRef(&C), C.FConstName}); }
std::string JumpIdOf(THelpVar& V) { return JoinedId("Variable_", {UnitNameRef(&V), V.FVarName}); }
std::string JumpIdOf(THelpType& T)
{
    std::string Room;
    return JoinedId("Type_", {UnitNameRef(&T), JumpNameRef(T, Room)});
}
std::string JumpIdOf(THelpMethod& M)
{
    // A later overload has a topic of its own, and an operator an id made of a word.
    std::string Room;
    const std::string_view Name = JumpNameRef(M, Room);
    if (!M.OwnerType())
        return JoinedId("Method_", {UnitNameRef(&M), Name});
    std::string TypeRoom;
    return JoinedId("Method_", {UnitNameRef(&M), TypeJumpNameRef(&M, TypeRoom), Name});
}
std::string JumpIdOf(THelpProperty& P)
{
    std::string Room;
    return JoinedId("Property_", {UnitNameRef(&P), TypeJumpNameRef(&P, Room), P.FPropertyName});
}
std::string JumpIdOf(THelpUnit& U) { return JoinedId("Unit_", {U.FUnitName}); }

} // namespace

std::string JumpId(THelpItem* Item)
{
    if (!Item)
        return std::string();
    // The exact classes first, each told by one comparison: a cast that fails walks the
    // class tree, and links ask for a jump id each.
    const std::type_info& Class = typeid(*Item);
    if (Class == typeid(THelpConst))
        return JumpIdOf(*static_cast<THelpConst*>(Item));
    if (Class == typeid(THelpVar))
        return JumpIdOf(*static_cast<THelpVar*>(Item));
    if (Class == typeid(THelpType))
        return JumpIdOf(*static_cast<THelpType*>(Item));
    if (Class == typeid(THelpMethod))
        return JumpIdOf(*static_cast<THelpMethod*>(Item));
    if (Class == typeid(THelpProperty))
        return JumpIdOf(*static_cast<THelpProperty*>(Item));
    if (Class == typeid(THelpUnit))
        return JumpIdOf(*static_cast<THelpUnit*>(Item));
    // A class derived from one of them.
    if (auto* C = dynamic_cast<THelpConst*>(Item))
        return JumpIdOf(*C);
    if (auto* V = dynamic_cast<THelpVar*>(Item))
        return JumpIdOf(*V);
    if (auto* T = dynamic_cast<THelpType*>(Item))
        return JumpIdOf(*T);
    if (auto* M = dynamic_cast<THelpMethod*>(Item))
        return JumpIdOf(*M);
    if (auto* P = dynamic_cast<THelpProperty*>(Item))
        return JumpIdOf(*P);
    if (auto* U = dynamic_cast<THelpUnit*>(Item))
        return JumpIdOf(*U);
    return std::string();
}

std::string THelpItem::DescriptionToRtf(TTextRef Text, bool AutoLink)
{
    TBuildContext Build(Project(), nullptr);
    return DescriptionToRtf(Build, Text, AutoLink);
}

std::string THelpItem::DescriptionToRtf(TBuildContext& Build, TTextRef Text, bool AutoLink)
{
    return ConvertToRtf(Build, Text, AutoLink, true);
}

std::string THelpItem::DeclarationToRtf(TBuildContext& Build, TTextRef Text)
{
    // Declarations are written with "<" and ">" of their own (TList<Integer>, A < B), which
    // the extended reading shows as written instead of taking them for tags.
    return ConvertToRtf(Build, Text, true, !ExtendedReading());
}

std::string THelpItem::DeclarationToRtf(TTextRef Text)
{
    TBuildContext Build(Project(), nullptr);
    return DeclarationToRtf(Build, Text);
}

std::string THelpItem::ConvertToRtf(TBuildContext& Build, TTextRef Text, bool AutoLink, bool Tags)
{
    std::string Result;
    Result.reserve(Text.size() + Text.size() / 8);
    // Nothing changes Text during the call, and its own NUL ends the text for the tokenizer.
    TmPasParser Parser;
    Parser.SetText(Text.c_str());
    // A missing template is asked for at once, for its message, and then no more in this
    // text; its links are then written as nothing.
    const bool JumpMissing = Build.Project() && !Build.HasTemplate("InternalJump");
    if (JumpMissing)
        Build.FillTemplate("InternalJump", {});
    // A member's lookups go through its type, which never answers with itself; the
    // project-wide lookup does, so a member can still link to its own type.
    THelpType* Type = OwnerType();
    const bool MemberOfType = Type && Type != this;
    const TFormatText& Format = Build.Format();

    bool TagOpen = false;
    std::string TagText;
    bool LinkNext = AutoLink;
    for (;;) {
        Parser.Next();
        const TTokenKind Kind = Parser.Kind();
        if (Kind == tokEndOfText)
            break;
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
                    Found = FindItem(Name, &Build);
                }
                if (Found && !Found->IsVisible())
                    Found = nullptr;
                LinkNext = AutoLink;
            }
            if (Found && Found != this) {
                if (JumpMissing)
                    break;
                const std::string Id = JumpId(Found);
                // Only a link of HTML Help names a file: there every unit has its own.
                const TLineList& Link =
                    Format.Html()
                        ? Build.FillTemplate("InternalJump", {{"##InternalName##", Name},
                                                              {"##InternalJump##", Id},
                                                              {"##InternalFile##", Format.UnitFile(UnitNameRef(Found))}})
                        : Build.FillTemplate("InternalJump", {{"##InternalName##", Name}, {"##InternalJump##", Id}});
                Format.AppendLink(Result, Link);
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
            else
                Format.AppendEscaped(Result, Parser.FToken.Data(), Parser.FToken.Size());
            break;
        }
    }
    return Result;
}

void THelpItem::WriteTopic(TTextFile& F)
{
    TBuildContext Build(Project(), nullptr);
    WriteTopic(Build, F);
}

void THelpItem::WriteTopic(TBuildContext& Build, TTextFile& F)
{
    Build.Format().WriteCredit(F);
}
