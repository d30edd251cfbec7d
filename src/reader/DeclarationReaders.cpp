#include "model/HelpItem.h"
#include "writer/BuildContext.h"
#include "writer/RtfText.h"

#include "tokenizer/DeclarationText.h"
#include "tokenizer/PasParser.h"
#include "tokenizer/TokenKind.h"

#include <string>

std::string THelpItem::LinkDeclaration(TTextRef Declaration)
{
    TBuildContext Build(Project(), nullptr);
    return LinkDeclaration(Build, Declaration);
}

std::string THelpItem::LinkDeclaration(TBuildContext& Build, TTextRef Declaration)
{
    std::string Result;
    // Nothing changes Declaration during the call, and its own NUL ends the text for the tokenizer.
    TmPasParser Parser;
    Parser.SetText(Declaration.c_str());
    do {
        Parser.Next();
        if (Parser.Kind() == tokColon) {
            const std::string Type = ReadToSemicolon(Parser);
            Result += ": ";
            Result += DeclarationToRtf(Build, Type);
            if (Parser.Kind() == tokSemicolon)
                Result += ";";
        } else {
            // A comment in a parameter list may hold braces and backslashes of its own.
            Build.Format().AppendEscaped(Result, Parser.FToken.Data(), Parser.FToken.Size());
        }
    } while (Parser.Kind() != tokEndOfText);
    return Result;
}
