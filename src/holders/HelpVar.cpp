#include "holders/HelpVar.h"

#include "holders/BuildContext.h"
#include "holders/HelpProject.h"
#include "holders/HelpUnit.h"
#include "holders/Templates.h"

THelpVar::THelpVar(TComponent* AOwner) : THelpItem(AOwner) {}

void THelpVar::Parse(TmPasParser& Parser)
{
    NotifyParsing(*this, "Parsing variable: ", FVarName);

    while (Parser.Kind() != tokColon && Parser.Kind() != tokEndOfText)
        Parser.Next();
    if (Parser.Kind() == tokEndOfText)
        return;

    // A procedural type's parameter list holds semicolons of its own; only one at the
    // depth of the ":" ends the declaration.
    const uint8_t Depth = Parser.FRoundCount;
    for (;;) {
        const TTokenKind Before = Parser.Kind();
        Parser.Next();
        if (Parser.Kind() == tokEndOfText)
            return;
        // Unlike a constant's value, the type keeps the one blank written after the ":".
        if (Parser.Kind() != tokSpace)
            Parser.FToken.AppendTo(FVarType);
        else if (Before != tokSpace)
            FVarType += ' ';
        // A stray ")" leaves the text shallower than it began, which also ends it, so the
        // rest of the section is not swallowed.
        if (Parser.Kind() == tokSemicolon && static_cast<int8_t>(Parser.FRoundCount - Depth) <= 0) {
            // Kept until the end of the run: the room left by appending is given back.
            FVarType.shrink_to_fit();
            return;
        }
    }
}

void THelpVar::WriteTopic(TBuildContext& Build, TTextFile& F)
{
    THelpProject* P = Project();
    if (P) {
        Build.Notify(2, "Building variable topic: " + FVarName);
        const TOptions& Options = ProjectOptions();
        THelpUnit* U = OwnerUnit();
        TLineList& Page = Build.Template("VarPage").Fill(
            {{"##UnitName##", U ? std::string_view(U->FUnitName) : std::string_view()},
             {"##VariableName##", FVarName},
             {"##VariableType##", DescriptionToRtf(Build, FVarType, true)},
             {"##VariableDescription##", DescriptionToRtf(Build, FDescription, Options.VarLinkSearch)}});
        WriteLines(Page, F);
    }
    THelpItem::WriteTopic(Build, F);
}
