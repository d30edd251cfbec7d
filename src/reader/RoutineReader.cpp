#include "reader/RoutineReader.h"

#include "model/HelpMethod.h"
#include "reader/DeclarationSyntax.h"
#include "reader/UnitReader.h"
#include "tokenizer/DeclarationText.h"
#include "tokenizer/ParserMark.h"

#include <string>
#include <vector>

void TRoutineReader::Parse(THelpMethod& Method, TmPasParser& Parser)
{
    FUnit.NotifyParsing("Parsing method: ", Method.FMethodName);

    Parser.NextNonJunk();
    if (Parser.Kind() == tokColon) {
        Method.SetText(Method.FResultType, ReadToSemicolon(Parser));
    } else if (Parser.Kind() == tokRoundOpen) {
        const TParserMark Open(Parser);
        Method.SetText(Method.FParameters, ReadParenthesized(Parser));
        std::vector<TParameterComment> Comments;
        FUnit.Reading().ReadParameterComments(FUnit.Comments(), Open, Parser, Comments);
        Method.SetParameterComments(std::move(Comments));
        Parser.NextNonJunk();
        if (Method.FMethodKind == mkOperator) {
            // The result may be named: operator + (const A, B: TVec) R: TVec;
            const bool Named = Parser.Kind() != tokColon && Parser.Kind() != tokSemicolon;
            std::string Result = Named ? Parser.GetText() : std::string(Parser.Kind() == tokColon ? ": " : "");
            Result += ReadToSemicolon(Parser);
            Method.SetText(Method.FResultType, Result);
        } else {
            Method.SetText(Method.FResultType, ReadToSemicolon(Parser));
        }
    }
    if (Parser.Kind() == tokEndOfText)
        return;
    FUnit.Reading().ReadRoutineDirectives(Method, Parser);
}
