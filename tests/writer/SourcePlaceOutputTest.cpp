// "##SourceFile##" and "##SourceLine##" on every topic of a WinHelp build with templates of
// its user's: the file through the format's escapes, so that an include file's backslash
// stays a character of the RTF.

#include "console/Holders.h"
#include "platform/NameCollation.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

TEST(SourcePlaceOutput, EveryTopicOfAWinHelpBuildTellsItsPlace)
{
    TempDir D;
    const ScopedChdir C(D.Path());
    D.Write("inc/defs.inc", "\r\n  Limit = 1;\r\n");
    D.Write("SHAPES.PAS", Crlf("unit Shapes;\ninterface\nconst\n  {$I inc/defs.inc}\ntype\n  TShape = class\n"
                               "  public\n    procedure Draw;\n    property Size: Integer read FSize;\n  end;\n"
                               "var\n  Count: Integer;\nprocedure Paint;\nimplementation\nend.\n"));
    TRecordingProject P;
    SetDefaultOptions(P);
    P.FOptions.Extended = true;
    AddProbeTemplates(P);
    // Each page template of the probe set, with the place in front of it.
    for (const char* Page : {"UnitPage", "TypePage", "ConstPage", "VarPage", "MethodPage", "PropertyPage"})
        for (auto& Entry : P.FTemplates)
            if (SameText(Entry.first, Page))
                Entry.second->insert(Entry.second->begin(), std::string("@") + Page + " ##SourceFile##:##SourceLine##");
    P.AddUnit("SHAPES.PAS");
    P.Build("OUT");
    const std::string Rtf = D.Read("OUT.RTF");
    for (const char* Place :
         {"@UnitPage Shapes.pas:1\r\n", "@ConstPage inc\\\\defs.inc:2\r\n", "@TypePage Shapes.pas:6\r\n",
          "@MethodPage Shapes.pas:8\r\n", "@PropertyPage Shapes.pas:9\r\n", "@VarPage Shapes.pas:12\r\n",
          "@MethodPage Shapes.pas:13\r\n"})
        EXPECT_NE(std::string::npos, Rtf.find(Place)) << Place;
}

} // namespace
