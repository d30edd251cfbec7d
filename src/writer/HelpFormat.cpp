#include "writer/HelpFormat.h"

#include "writer/HtmlHelpFormat.h"
#include "writer/WinHelpFormat.h"

const THelpFormat& THelpFormat::Of(TOutputFormat Format)
{
    static const TWinHelpFormat WinHelp;
    static const THtmlHelpFormat HtmlHelp;
    if (Format == TOutputFormat::HtmlHelp)
        return HtmlHelp;
    return WinHelp;
}
