// The shipped configurations with the templates of doc comments, against the same
// configurations as they were before them: what a user's older template set writes.

#include "support/HostSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using testsupport::ExecutableName;
using testsupport::TempDir;

namespace fs = std::filesystem;

namespace {

const std::string Source = TOLMAR_SOURCE_DIR;

// The templates the doc comments brought, and the placeholders they brought to the pages.
const std::set<std::string> NewTemplates = {"ParametersSection",
                                            "ParameterEntry",
                                            "TypeParametersSection",
                                            "TypeParameterEntry",
                                            "ReturnsSection",
                                            "ValueSection",
                                            "ExceptionsSection",
                                            "ExceptionEntry",
                                            "RemarksSection",
                                            "SeeAlsoSection",
                                            "SeeAlsoEntry",
                                            "DeprecatedNotice",
                                            "PlatformNotice",
                                            "ExperimentalNotice",
                                            "InheritedNotice",
                                            "DocCode",
                                            "DocCodeBlock",
                                            "DocBold",
                                            "DocItalic",
                                            "DocBulletList",
                                            "DocNumberList",
                                            "DocTable",
                                            "DocBulletItem",
                                            "DocNumberItem",
                                            "DocTableRow",
                                            "ListAbstract",
                                            "ContentsAbstract"};
const std::set<std::string> SectionPlaceholders = {"##Notices##", "##Parameters##", "##TypeParameters##",
                                                   "##Returns##", "##Value##",      "##Exceptions##",
                                                   "##Remarks##", "##SeeAlso##"};

std::string ReadFile(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

void WriteFile(const fs::path& Path, const std::string& Text) { std::ofstream(Path, std::ios::binary) << Text; }

/// Text less each line that Drop accepts (its line end not counted), line ends kept.
template <class TDrop>
std::string DropLines(const std::string& Text, const TDrop& Drop)
{
    std::string Result;
    for (size_t At = 0; At < Text.size();) {
        size_t End = Text.find('\n', At);
        End = End == std::string::npos ? Text.size() : End + 1;
        std::string Line = Text.substr(At, End - At);
        std::string Bare = Line;
        while (!Bare.empty() && (Bare.back() == '\n' || Bare.back() == '\r'))
            Bare.pop_back();
        if (!Drop(Bare))
            Result += Line;
        At = End;
    }
    return Result;
}

/// Makes the configuration folder Dir (an INI and the template folder it names) what it was
/// before the doc comments: no new template named, no option to inherit, no new placeholder.
void MakeOlder(const fs::path& Ini, const fs::path& Templates)
{
    WriteFile(Ini, DropLines(ReadFile(Ini), [](const std::string& Line) {
                  const std::string Key = Line.substr(0, Line.find('='));
                  return NewTemplates.count(Key) != 0 || Key == "InheritDescriptions";
              }));
    for (const auto& Entry : fs::directory_iterator(Templates)) {
        if (NewTemplates.count(Entry.path().stem().string())) {
            fs::remove(Entry.path());
            continue;
        }
        std::string Text = DropLines(ReadFile(Entry.path()),
                                     [](const std::string& Line) { return SectionPlaceholders.count(Line) != 0; });
        for (size_t At = Text.find("##Abstract##"); At != std::string::npos; At = Text.find("##Abstract##"))
            Text.erase(At, 12);
        WriteFile(Entry.path(), Text);
    }
}

/// The executable with a shipped configuration in a folder of its own, older or not.
class TConfiguredTool {
public:
    explicit TConfiguredTool(bool Older)
    {
        fs::copy_file(testsupport::TolmarExe(), Dir.Path() + ExecutableName("tolmar"));
        fs::copy_file(Source + "/config/tolmar.ini", Dir.Path() + "tolmar.ini");
        fs::copy(Source + "/config/templates", Dir.Path() + "templates", fs::copy_options::recursive);
        fs::copy(Source + "/config/htmlhelp", Dir.Path() + "htmlhelp", fs::copy_options::recursive);
        if (Older) {
            MakeOlder(Dir.Path() + "tolmar.ini", Dir.Path() + "templates");
            MakeOlder(Dir.Path() + "htmlhelp/tolmar.ini", Dir.Path() + "htmlhelp/templates");
        }
        fs::create_directory(Dir.Path() + "out");
    }

    /// Runs the tool in the folder "out" on the units of the folder, as written there.
    int Run(const std::vector<std::string>& Units, bool Html)
    {
        std::vector<std::string> Args;
        if (Html)
            Args.push_back("\\x../htmlhelp/tolmar.ini");
        for (const std::string& Unit : Units)
            Args.push_back("\\u../" + Unit);
        Args.push_back("\\hOUT");
        Args.push_back("\\v4");
        return testsupport::RunExecutable(Dir.Path() + ExecutableName("tolmar"), Dir.Path() + "out", Args, "", Out);
    }

    /// Every file the run wrote, by name.
    std::map<std::string, std::string> Written() const
    {
        std::map<std::string, std::string> Files;
        for (const auto& Entry : fs::directory_iterator(Dir.Path() + "out"))
            Files[Entry.path().filename().string()] = ReadFile(Entry.path());
        return Files;
    }

    TempDir Dir;
    std::string Out;
};

// Every kind of declaration and list, with descriptions of the specified comment language,
// and nothing that the new templates show without a doc comment (hints, overrides).
const char* const Plain = "unit PLAIN;\r\ninterface\r\n"
                          "type\r\n"
                          "  { A base. <P>With a <IDENT>TPair. }\r\n"
                          "  TBase = class\r\n"
                          "  public\r\n"
                          "    { Resets. }\r\n"
                          "    procedure Reset; virtual;\r\n"
                          "    function Find<T>(const Key: T; Start: Integer = 0): Integer;\r\n"
                          "    property Count: Integer read FCount;\r\n"
                          "    property Items[Index: Integer]: TBase read GetItem; default;\r\n"
                          "    property OnChange: TNotifyEvent read FOnChange;\r\n"
                          "  end;\r\n"
                          "  TDerived = class(TBase)\r\n"
                          "  public\r\n"
                          "    procedure Extra;\r\n"
                          "  end;\r\n"
                          "  TPair = record A, B: Integer; end;\r\n"
                          "  TKind = (kOne, kTwo);\r\n"
                          "  TCallback = procedure(Sender: TObject; Code: Integer);\r\n"
                          "const\r\n  { The most. }\r\n  Max = 10;\r\n"
                          "var\r\n  Current: TBase;\r\n"
                          "procedure Run(const Name: string);\r\n"
                          "implementation\r\nend.\r\n";

TEST(DocTemplatesTest, WithoutDocCommentsTheNewTemplatesWriteWhatTheOlderSetWrote)
{
    for (const bool Html : {false, true}) {
        SCOPED_TRACE(Html ? "HTML Help" : "WinHelp");
        TConfiguredTool Older(true), Shipped(false);
        Older.Dir.Write("PLAIN.PAS", Plain);
        Shipped.Dir.Write("PLAIN.PAS", Plain);
        ASSERT_EQ(Older.Run({"PLAIN.PAS"}, Html), 0) << Older.Out;
        ASSERT_EQ(Shipped.Run({"PLAIN.PAS"}, Html), 0) << Shipped.Out;
        EXPECT_EQ(Older.Out, Shipped.Out);
        EXPECT_EQ(Shipped.Out.find("Unable to"), std::string::npos) << Shipped.Out;
        const auto OlderFiles = Older.Written(), ShippedFiles = Shipped.Written();
        ASSERT_FALSE(ShippedFiles.empty());
        EXPECT_EQ(OlderFiles.size(), ShippedFiles.size());
        for (const auto& File : ShippedFiles) {
            auto It = OlderFiles.find(File.first);
            ASSERT_NE(It, OlderFiles.end()) << File.first;
            EXPECT_EQ(It->second, File.second) << File.first;
        }
    }
}

TEST(DocTemplatesTest, AnOlderSetShowsNoNotice)
{
    // The example's hints: the shipped set shows them, an older one as before.
    const std::vector<std::string> Units = {"Geometry.pas", "Shapes.pas", "ShapeLists.pas"};
    TConfiguredTool Older(true), Shipped(false);
    for (TConfiguredTool* Tool : {&Older, &Shipped}) {
        // File by file: a copy of the folder into one that exists copies nothing on Windows.
        for (const auto& Entry : fs::directory_iterator(Source + "/examples"))
            if (Entry.is_regular_file())
                fs::copy_file(Entry.path(), Tool->Dir.Path() + Entry.path().filename().string());
        ASSERT_EQ(Tool->Run(Units, false), 0) << Tool->Out;
        EXPECT_EQ(Tool->Out.find("Unable to"), std::string::npos) << Tool->Out;
    }
    const std::string OlderRtf = Older.Written()["OUT.RTF"], ShippedRtf = Shipped.Written()["OUT.RTF"];
    EXPECT_NE(ShippedRtf.find("{\\b Deprecated.} Use Reset\\par"), std::string::npos);
    EXPECT_EQ(OlderRtf.find("Deprecated."), std::string::npos);
}

} // namespace
