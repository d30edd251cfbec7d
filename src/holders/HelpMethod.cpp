/*
 * Reads a routine's heading into fields, writes its help topic from them, and keeps routines of
 * the same name apart in a sorted list. Parse takes the parameters, result type and first
 * directive; WriteTopic later joins them into a declaration and fills the page templates.
 * AddRoutine numbers overloads, and JumpName builds the jump target from that number, so routines
 * must be numbered before their topics are written.
 */
#include "holders/HelpMethod.h"

#include "holders/HelpProject.h"
#include "holders/HelpType.h"
#include "holders/HelpUnit.h"
#include "holders/RtfText.h"
#include "holders/TagFillPlan.h"
#include "holders/Templates.h"
#include "platform/NameCollation.h"

namespace {

const char* KindWord(TMethodKind Kind)
{
    switch (Kind) {
    case mkFunction:
        return "function";
    case mkConstructor:
        return "constructor";
    case mkDestructor:
        return "destructor";
    case mkOperator:
        return "operator";
    default:
        return "procedure";
    }
}

} // namespace

THelpMethod::THelpMethod(TComponent* AOwner) : THelpItem(AOwner) {}

std::string THelpMethod::JumpName() const
{
    if (FOverload <= 1)
        return FMethodName;
    return FMethodName + "." + std::to_string(FOverload);
}

// Zeros pad the number to ten digits, so text order is number order: Add with 2 gives
// "Add.0000000002", ahead of "Add.0000000010". Ten digits hold the largest uint32_t, so the
// padding length cannot go below zero.
std::string OverloadKey(std::string_view Name, uint32_t N)
{
    std::string Digits = std::to_string(N);
    std::string Key(Name);
    Key += '.';
    Key.append(10 - Digits.size(), '0');
    Key += Digits;
    return Key;
}

void AddRoutine(TSortedNameList<THelpMethod>& Routines, std::string_view Name, THelpMethod& Method, bool Overloads)
{
    // Without Overloads no earlier routine is looked for, and Method goes in under its bare name,
    // unnumbered.
    THelpMethod* First = Overloads ? Routines.Find(Name) : nullptr;
    if (!First) {
        Routines.Add(Name, &Method);
        return;
    }
    // The routine under the bare name keeps the count for its whole group: a count of 1 becomes 2,
    // which is also the new overload's number and part of its key.
    Method.FOverload = ++First->FOverloadCount;
    Routines.Add(OverloadKey(Name, Method.FOverload), &Method);
}

// Never gives null: when no overload has the signature, the caller gets First.
THelpMethod* MatchingOverload(const TSortedNameList<THelpMethod>& Routines, THelpMethod& First,
                              std::string_view Name, const std::string& Signature)
{
    if (ParameterSignature(First.FParameters) == Signature)
        return &First;
    // Starts at 2 because First, already compared, is the one stored under the bare name.
    for (uint32_t N = 2; N <= First.FOverloadCount; ++N) {
        THelpMethod* Overload = Routines.Find(OverloadKey(Name, N));
        if (Overload && ParameterSignature(Overload->FParameters) == Signature)
            return Overload;
    }
    return &First;
}

// Makes headings comparable despite layout and case: "A: Integer" and "a:integer" both give
// "A:INTEGER".
std::string ParameterSignature(std::string_view Parameters)
{
    std::string Signature;
    Signature.reserve(Parameters.size());
    for (const char C : Parameters)
        if (static_cast<unsigned char>(C) > ' ')
            Signature += UpperChar(C);
    return Signature;
}

void THelpMethod::Parse(TmPasParser& Parser)
{
    NotifyParsing(*this, "Parsing method: ", FMethodName);

    Parser.NextNonJunk();
    if (Parser.Kind() == tokColon) {
        FResultType = ReadToSemicolon(Parser);
    } else if (Parser.Kind() == tokRoundOpen) {
        FParameters = ReadParenthesized(Parser);
        Parser.NextNonJunk();
        FResultType = ReadToSemicolon(Parser);
    }
    if (Parser.Kind() == tokEndOfText)
        return;

    // Looking for a directive scans ahead; whichever way we go back, the brackets seen on
    // the way (an attribute such as [Weak]) must not stay counted, or every later reader
    // waits for a bracket that never closes.
    const int32_t AfterHeading = Parser.FRunPos;
    const uint8_t Round = Parser.FRoundCount;
    const uint8_t Square = Parser.FSquareCount;
    const TCommentState Comment = Parser.FCommentState;
    Parser.NextNonJunk();
    if (IsDirectiveKind(Parser.Kind())) {
        // Goes back to just after the heading, so that the directive's own keyword is read into
        // FDirectives too.
        Parser.SetRunPos(AfterHeading);
        Parser.FRoundCount = Round;
        Parser.FSquareCount = Square;
        FDirectives = ReadToSemicolon(Parser);
    } else {
        // A comment left open at the end of the text must not swallow the heading's ";".
        Parser.FCommentState = Comment;
        // One character further back than in the other branch, so that the heading's ";" is
        // scanned again.
        Parser.SetRunPos(AfterHeading - 1);
        Parser.FRoundCount = Round;
        Parser.FSquareCount = Square;
    }
}

void THelpMethod::WriteTopic(TTextFile& F)
{
    THelpProject* P = Project();
    if (P) {
        P->Notify(2, "Building method topic: " + FMethodName);

        std::string Declaration = FClassMethod ? "class " : "";
        Declaration.append(KindWord(FMethodKind)).append(" ");
        if (FShownName.empty())
            Declaration += FMethodName;
        else
            AppendRtfEscaped(Declaration, FShownName);
        if (!FParameters.empty())
            Declaration += "(" + LinkDeclaration(FParameters) + ")";
        if (!FResultType.empty())
            Declaration += ": " + DescriptionToRtf(FResultType, true);
        Declaration += ";";
        if (FStorage)
            Declaration += " " + DescriptionToRtf(FDirectives, true) + ";";

        const TOptions& Options = ProjectOptions();
        THelpUnit* U = OwnerUnit();
        const std::string UnitName = U ? U->FUnitName : std::string();
        THelpType* T = OwnerType();

        // Kept between topics, so that one page's buffers serve the next.
        static thread_local TLineList Page;
        // The page is filled with the same tags every time: where the values land is
        // worked out once.
        static thread_local TTagFillPlan Plan;
        P->GetTemplate("MethodPage", Page);
        Plan.Fill({{"##UnitName##", UnitName},
                   {"##MethodName##", FMethodName},
                   {"##MethodDeclaration##", Declaration},
                   {"##MethodArea##", T ? std::string_view(T->FTypeName) : std::string_view("Method")},
                   {"##MethodJumpName##", T ? T->FTypeName + "_" + JumpName() : JumpName()},
                   {"##MethodFullName##", T ? T->FTypeName + "." + FMethodName : FMethodName},
                   {"##MethodDescription##",
                    DescriptionToRtf(FDescription, T ? Options.TypeLinkSearchMethods : Options.MethodLinkSearch)}},
                  Page);

        // Serves both insertions below and outlives the call, so each branch must refill or clear
        // it; otherwise lines of an earlier insertion would reach this page.
        static thread_local TLineList Insert;
        if (!T) {
            P->GetTemplate("UnitInsert", Insert);
            ReplaceTag("##UnitName##", UnitName, Insert);
        } else {
            Insert.clear();
        }
        ExpandTagLine("##UnitInsert##", Insert, Page);

        if (T) {
            P->GetTemplate("MethodInType", Insert);
            // Separate from Plan, since a plan remembers where the values land in one particular
            // template.
            static thread_local TTagFillPlan InsertPlan;
            InsertPlan.Fill({{"##UnitName##", UnitName}, {"##TypeName##", T->FTypeName}}, Insert);
        } else {
            Insert.clear();
        }
        ExpandTagLine("##TypeJump##", Insert, Page);

        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(F);
}
