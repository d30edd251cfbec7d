/*
 * Hands out the one shared object of each output format and shows names through it.
 */
#include "writer/HelpFormat.h"

#include "writer/HtmlHelpFormat.h"
#include "writer/WinHelpFormat.h"

TShownName::TShownName(std::string_view Name, const THelpFormat& Format) : FName(Name)
{
    // FName then views this object's own string, so a copy would point into the original.
    if (Format.EscapeName(Name, FEscaped))
        FName = FEscaped;
}

const THelpFormat& THelpFormat::Of(TOutputFormat Format)
{
    static const TWinHelpFormat WinHelp;
    static const THtmlHelpFormat HtmlHelp;
    if (Format == TOutputFormat::HtmlHelp)
        return HtmlHelp;
    return WinHelp;
}
