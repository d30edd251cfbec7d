// Inputs the fuzz targets found, kept so that they stay fixed.

#include "robustness/RobustBuild.h"

#include <gtest/gtest.h>

#include <string>

using robustness::TRobustBuild;

namespace {

TEST(FuzzFindingsTest, MethodHeadingWithoutAWordForAName)
{
    // "procedure }" in a class made "}" a method name, written raw into the topic and
    // the jump id, which closed the document early; a backslash escaped the brace after it.
    for (const char* Heading : {"procedure}", "procedure }", "function \\: Integer;", "constructor @;",
                                "destructor 'x}';", "procedure ; property P: Integer read F;"}) {
        SCOPED_TRACE(Heading);
        TRobustBuild B;
        B.Run(std::string("unit U;\r\ninterface\r\ntype\r\n  T = class\r\n    ") + Heading +
              "\r\n    procedure Q;\r\n  end;\r\nimplementation\r\nend.\r\n");
        EXPECT_EQ(B.Problems(), "");
        ASSERT_NE(B.Unit().FindType("T"), nullptr);
        EXPECT_NE(B.Unit().FindType("T")->FindMethod("Q"), nullptr) << "the class reads on";
    }
    // The input as found: a bare CR and a heading cut off by the brace.
    TRobustBuild B;
    B.Run("type\rT=class procedure}");
    EXPECT_EQ(B.GroupingProblems(), "");
}

TEST(FuzzFindingsTest, GenericWhoseParameterListIsNeverClosedAndHoldsANestedType)
{
    // The type was read and freed while the nested type its body declared stayed listed,
    // asking the freed type whether it was shown (a use after free under AddressSanitizer).
    for (const char* Types : {"TList<T, U = class public type TInner = class procedure Draw; end; end;",
                              "TList<T = record type TInner = record X: Integer; end; end; TNext = Byte;",
                              "TA<T = class type TB = class type TC = class procedure Draw; end; end; end;"}) {
        SCOPED_TRACE(Types);
        TRobustBuild B;
        B.Run(std::string("unit U;\r\ninterface\r\ntype\r\n  ") + Types + "\r\nimplementation\r\nend.\r\n");
        EXPECT_EQ(B.Problems(), "");
        EXPECT_EQ(B.Rtf.find("Draw"), std::string::npos) << "what the spoiled type declares is shown nowhere";
    }
}

} // namespace
