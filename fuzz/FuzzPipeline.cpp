// Bytes as a unit file and as an include file that it names, read and built three times:
// with the probe templates, and in both readings of Pascal with an RTF template set that
// shows every placeholder of every template, each inline value in a group of its own. The build ends, the RTF stays one
// balanced group (a value that broke out of its group, or swallowed the group's closing
// brace with a trailing backslash, unbalances it), and every jump target is a plain id.
// Built once more as HTML Help with a template set that puts every value in an element of
// its own, no text of the unit becomes markup: every "<" of every file starts a tag of the
// templates or of the tool, every "&" an escape, and every link's target is a plain id.
// With the probe templates the unit is also read under three names and built with one
// worker and with several, in one reading or the other: the files and the messages must be
// the same.

#include "console/Holders.h"
#include "console/UnitQueue.h"
#include "platform/FileSystem.h"
#include "platform/LineList.h"
#include "platform/MemoryFileSystem.h"
#include "platform/NameCollation.h"
#include "support/RtfCheck.h"
#include "support/TestSupport.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

class TQuietProject : public THelpProject {
public:
    TQuietProject() : THelpProject(nullptr, false) {}
};

/// Records every message, as the console would at the highest verbosity.
class TListeningProject : public THelpProject {
public:
    TListeningProject() : THelpProject(nullptr, false) { SetNotifyLevel(4); }
    void Notify(int32_t Level, const std::string& Message) override
    {
        Heard += std::to_string(Level) + " " + Message + "\n";
    }
    std::string Heard;
};

struct TTemplateShape {
    const char* Name;
    std::vector<const char*> Inline;
    std::vector<const char*> Lines;
};

// Every template the build asks for, with the placeholders filled into it.
const std::vector<TTemplateShape>& Shapes()
{
    static const std::vector<TTemplateShape> S = {
        {"UnitJump", {"UnitName"}, {}},
        {"UnitPage", {"UnitName", "UnitDescription"}, {"TypeList", "ConstantList", "VariableList", "MethodList"}},
        {"TypeJump", {"UnitName", "TypeName", "TypeJumpName"}, {}},
        {"ConstJump", {"UnitName", "ConstantName"}, {}},
        {"VarJump", {"UnitName", "VariableName"}, {}},
        {"MethodJump", {"UnitName", "MethodName", "MethodJumpName"}, {}},
        {"ConstPage", {"UnitName", "ConstantName", "ConstantType", "ConstantValue", "ConstantDescription"}, {}},
        {"VarPage", {"UnitName", "VariableName", "VariableType", "VariableDescription"}, {}},
        {"MethodPage",
         {"UnitName", "MethodName", "MethodDeclaration", "MethodArea", "MethodJumpName", "MethodFullName",
          "MethodDescription"},
         {"UnitInsert", "TypeJump"}},
        {"UnitInsert", {"UnitName"}, {}},
        {"MethodInType", {"UnitName", "TypeName", "TypeJumpName"}, {}},
        {"PropertyPage",
         {"UnitName", "TypeName", "TypeJumpName", "PropertyName", "PropertyDeclaration", "PropertyDescription"},
         {}},
        {"TypePage",
         {"UnitName", "TypeName", "TypeJumpName", "TypeValues", "TypeDeclaration", "TypeDescription"},
         {"TypeBanner"}},
        {"TypeBanner", {"TypeProperties", "TypeMethods", "TypeEvents"}, {}},
        {"BannerPop", {"UnitName", "TypeName", "TypeJumpName", "JumpArea", "JumpName"}, {}},
        {"BannerNoJump", {"UnitName", "TypeName", "TypeJumpName", "JumpArea", "JumpName"}, {}},
        {"PropertiesList", {"UnitName", "TypeName", "TypeJumpName"}, {"Properties"}},
        {"MethodsList", {"UnitName", "TypeName", "TypeJumpName"}, {"Methods"}},
        {"EventsList", {"UnitName", "TypeName", "TypeJumpName"}, {"Events"}},
        {"InheritLocal", {"UnitName", "TypeName", "TypeJumpName"}, {}},
        {"InheritRemote", {"UnitName", "TypeName", "TypeJumpName"}, {}},
        {"TypeListItem", {"ItemName", "ItemArea", "UnitName", "TypeName", "TypeJumpName", "ItemJumpName"}, {}},
    };
    return S;
}

void AddGroupedTemplates(THelpProject& P)
{
    P.AddTemplate("Header", {"{\\rtf1\\ansi"});
    P.AddTemplate("Contents", {"{\\b Contents}", "##UnitList##"});
    P.AddTemplate("HPJ", {"[FILES]", "##FileName##", "HLP=##HelpFileName##"});
    // The jump id goes where a help compiler reads it, so it must stay a plain id.
    P.AddTemplate("InternalJump", {"{\\uldb {##InternalName##}}{\\v ##InternalJump##}"});
    for (const TTemplateShape& T : Shapes()) {
        std::string First = std::string("{\\b ") + T.Name + "}";
        for (const char* Tag : T.Inline) {
            // What ids are built from goes where a help compiler reads an id, so that it is
            // checked to stay a plain one.
            const std::string Name = Tag;
            if (Name.size() > 8 && Name.compare(Name.size() - 8, 8, "JumpName") == 0 && Name != "JumpName")
                First += " {\\uldb J}{\\v ##" + Name + "##}";
            else
                First += " {##" + Name + "##}";
        }
        TLineList Lines = {First + "\\par"};
        for (const char* Tag : T.Lines)
            Lines.push_back(std::string("##") + Tag + "##");
        Lines.push_back("\\par");
        P.AddTemplate(T.Name, Lines);
    }
}

bool PlainId(const std::string& Id)
{
    if (Id.empty())
        return false;
    for (char C : Id) {
        const unsigned char U = static_cast<unsigned char>(C);
        if (!((U >= '0' && U <= '9') || (U >= 'A' && U <= 'Z') || (U >= 'a' && U <= 'z') || U == '_' || U == '.'))
            return false;
    }
    return true;
}

[[noreturn]] void Fail(const std::string& What, const std::string& Rtf)
{
    std::fprintf(stderr, "%s\n--- RTF ---\n%s\n", What.c_str(), Rtf.c_str());
    std::abort();
}

void Build(const std::string& Unit, const std::string& Include, bool Grouped, bool Extended)
{
    TMemoryFileSystem FS;
    FS.AddFile("U.PAS", Unit);
    FS.AddFile("INC.INC", Include);
    TFileSystemOverride Guard(FS);
    TQuietProject P;
    testsupport::SetDefaultOptions(P);
    P.FOptions.Extended = Extended;
    P.FOptions.Defines = "A";
    if (Grouped)
        AddGroupedTemplates(P);
    else
        testsupport::AddProbeTemplates(P);
    // Private scope, so every declaration read is also written.
    P.SetScope(lvPrivate);
    P.AddUnit("U.PAS");
    P.Build("OUT");
    if (!FS.IsClosed("OUT.RTF") || !FS.IsClosed("OUT.HPJ"))
        std::abort();
    if (!Grouped)
        return;
    const std::string Rtf = FS.Content("OUT.RTF");
    const testsupport::TRtfReport Report = testsupport::CheckRtf(Rtf);
    // Only the grouping matters here; this template set has no topics to check.
    static const std::string Grouping[] = {
        "a footnote or hidden-text group is not closed", "a closing brace without an opening one",
        "the document is not one closed group", "text after the document's closing brace"};
    for (const std::string& Problem : Report.Problems)
        for (const std::string& G : Grouping)
            if (Problem == G)
                Fail(Problem, Rtf);
    for (const std::string& Target : Report.Targets)
        if (!PlainId(Target))
            Fail("jump target is no plain id: '" + Target + "'", Rtf);
}

void AddHtmlTemplates(THelpProject& P)
{
    P.AddTemplate("Header", {"<html><body><i>##PageTitle##</i><i>##StyleSheet##</i>"});
    P.AddTemplate("Footer", {"</body></html>"});
    P.AddTemplate("StyleSheet", {"<i>css</i>"});
    P.AddTemplate("Contents", {"<div class=\"contents\">", "##UnitList##", "</div>"});
    P.AddTemplate("InternalJump", {"<a href=\"##InternalFile#####InternalJump##\">##InternalName##</a>"});
    P.AddTemplate("HHP", {"<i>##HelpFileName##</i><i>##ContentsFile##</i><i>##IndexFile##</i>", "##UnitFiles##"});
    P.AddTemplate("HHC", {"<html>", "##ContentsEntries##", "</html>"});
    P.AddTemplate("ContentsEntry", {"<a href=\"##EntryFile#####EntryJump##\">##EntryName##</a>"});
    P.AddTemplate("ContentsBranch",
                  {"<a href=\"##EntryFile#####EntryJump##\">##EntryName##</a><i>", "##ContentsChildren##", "</i>"});
    P.AddTemplate("HHK", {"<html>", "##IndexEntries##", "</html>"});
    P.AddTemplate("IndexEntry", {"<i>##Keyword##</i>", "##IndexTargets##"});
    P.AddTemplate("IndexTarget", {"<a href=\"##EntryFile#####EntryJump##\">##EntryName##</a>"});
    for (const TTemplateShape& T : Shapes()) {
        std::string First = std::string("<div class=\"") + T.Name + "\">";
        for (const char* Tag : T.Inline)
            First += std::string("<i>##") + Tag + "##</i>";
        TLineList Lines = {First};
        for (const char* Tag : T.Lines)
            Lines.push_back(std::string("##") + Tag + "##");
        Lines.push_back("</div>");
        P.AddTemplate(T.Name, Lines);
    }
}

/// Fails unless every "<" of Html starts a tag of the HTML templates or of the tool's own
/// text, every "&" one of the tool's escapes, every byte is ASCII, and every link one of the
/// Pages written and a plain id.
void CheckHtml(const std::string& Name, const std::string& Html, const std::set<std::string>& Pages)
{
    static const char* const Tags[] = {"<html>",
                                       "</html>",
                                       "<body>",
                                       "</body>",
                                       "<div class=\"",
                                       "</div>",
                                       "<i>",
                                       "</i>",
                                       "</a>",
                                       "<br>",
                                       "<span class=\"tab\"></span>",
                                       "<table class=\"fields\">",
                                       "</table>",
                                       "<tr>",
                                       "</tr>",
                                       "<td>",
                                       "<td class=\"note\">",
                                       "</td>",
                                       "<p class=\"credit\">",
                                       "<p class=\"value\">",
                                       "</p>",
                                       "<p>"};
    static const char* const Escapes[] = {"&amp;", "&lt;", "&gt;", "&quot;"};
    auto At = [&](size_t Pos, const char* Text) { return Html.compare(Pos, std::strlen(Text), Text) == 0; };
    // A character reference "&#xHHHH;": one beyond ASCII, or U+FFFD for a control code.
    auto Reference = [&](size_t Pos) {
        if (!At(Pos, "&#x") || Pos + 8 > Html.size() || Html[Pos + 7] != ';')
            return false;
        for (size_t I = Pos + 3; I < Pos + 7; ++I)
            if (!std::isxdigit(static_cast<unsigned char>(Html[I])))
                return false;
        return true;
    };
    for (size_t Pos = 0; Pos < Html.size(); ++Pos) {
        if (static_cast<unsigned char>(Html[Pos]) >= 0x80)
            Fail(Name + ": a byte beyond ASCII at byte " + std::to_string(Pos), Html);
        if (Html[Pos] == '&') {
            bool Known = Reference(Pos);
            for (const char* E : Escapes)
                Known = Known || At(Pos, E);
            if (!Known)
                Fail(Name + ": an '&' that is no escape at byte " + std::to_string(Pos), Html);
        } else if (Html[Pos] == '<') {
            if (At(Pos, "<a href=\"")) {
                const size_t Start = Pos + 9;
                const size_t End = Html.find('"', Start);
                const std::string Target = Html.substr(Start, End - Start);
                const size_t Hash = Target.find('#');
                const bool Page = Hash != std::string::npos && Pages.count(Target.substr(0, Hash)) != 0 &&
                                  PlainId(Target.substr(Hash + 1));
                if (End == std::string::npos || !(Page || Target == "index.html#Contents"))
                    Fail(Name + ": a link to no file and plain id: '" + Target + "'", Html);
                continue;
            }
            if (At(Pos, "<tr id=\"")) {
                // A record field's row is anchored by its jump id.
                const size_t Start = Pos + 8;
                const size_t End = Html.find('"', Start);
                if (End == std::string::npos || !PlainId(Html.substr(Start, End - Start)) || Html[End + 1] != '>')
                    Fail(Name + ": a field row whose id is no plain id at byte " + std::to_string(Pos), Html);
                Pos = End + 1;
                continue;
            }
            size_t Length = 0;
            for (const char* T : Tags)
                if (At(Pos, T))
                    Length = std::strlen(T);
            if (Length == 0)
                Fail(Name + ": a '<' that starts no tag of the templates or the tool at byte " + std::to_string(Pos),
                     Html);
            Pos += Length - 1;
        }
    }
}

void BuildHtml(const std::string& Unit, const std::string& Include, bool Extended)
{
    TMemoryFileSystem FS;
    FS.AddFile("U.PAS", Unit);
    FS.AddFile("INC.INC", Include);
    TFileSystemOverride Guard(FS);
    TQuietProject P;
    testsupport::SetDefaultOptions(P);
    P.FOptions.Extended = Extended;
    P.FOptions.Format = TOutputFormat::HtmlHelp;
    AddHtmlTemplates(P);
    P.SetScope(lvPrivate);
    P.AddUnit("U.PAS");
    P.Build("OUT");
    // The unit's page and a page of each of its types, under the names links use.
    std::set<std::string> Pages;
    for (const std::string& File : FS.ListFiles(""))
        if (File.size() > 5 && File.compare(File.size() - 5, 5, ".html") == 0)
            Pages.insert(File);
    for (const char* Name : {"index.html", "OUT.css", "OUT.hhc", "OUT.hhk", "OUT.hhp"})
        if (!FS.IsClosed(Name))
            Fail(std::string(Name) + " was not written", "");
    // The unit's page bears the name in the letter case of its unit clause ("unit u").
    bool UnitPage = false;
    for (const std::string& Name : Pages)
        UnitPage = UnitPage || (SameText(Name, "U.html") && FS.IsClosed(Name));
    if (!UnitPage)
        Fail("U.html was not written", "");
    for (const char* Name : {"OUT.css", "OUT.hhc", "OUT.hhk", "OUT.hhp"})
        CheckHtml(Name, FS.Content(Name), Pages);
    for (const std::string& Name : Pages)
        CheckHtml(Name, FS.Content(Name), Pages);
}

/// The messages and files of the three units built with Workers, and how the run ended.
std::string BuildThree(const std::string& Unit, const std::string& Include, int Workers, bool Extended)
{
    TMemoryFileSystem FS;
    for (const char* Name : {"U.PAS", "V.PAS", "W.PAS"})
        FS.AddFile(Name, Unit);
    FS.AddFile("INC.INC", Include);
    TFileSystemOverride Guard(FS);
    TListeningProject P;
    testsupport::SetDefaultOptions(P);
    P.FOptions.Extended = Extended;
    testsupport::AddProbeTemplates(P);
    P.SetScope(lvPrivate);
    P.SetWorkers(Workers);
    {
        TUnitQueue Queue(P);
        for (const char* Name : {"W.PAS", "U.PAS", "V.PAS"})
            Queue.Add(Name);
        Queue.Finish();
    }
    P.Build("OUT");
    return P.Heard + "\n--- RTF ---\n" + FS.Content("OUT.RTF") + "\n--- HPJ ---\n" + FS.Content("OUT.HPJ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // Layout: unit text, then optionally \xFF and the text of INC.INC, which the unit
    // reads where it holds {$I INC.INC} (and the include file where it holds it again).
    const std::string In(reinterpret_cast<const char*>(Data), Size);
    const size_t Cut = In.find('\xFF');
    const std::string Unit = In.substr(0, Cut);
    const std::string Include = Cut == std::string::npos ? std::string() : In.substr(Cut + 1);
    // Plain and grouped templates in the specified reading, and the extended reading, which
    // has readers of its own.
    Build(Unit, Include, false, false);
    Build(Unit, Include, true, false);
    Build(Unit, Include, true, true);
    BuildHtml(Unit, Include, Size % 3 == 0);
    // Either reading, as the input's length says, with one worker and with several.
    const bool Extended = Size % 2 == 1;
    const std::string One = BuildThree(Unit, Include, 1, Extended);
    if (BuildThree(Unit, Include, 3, Extended) != One)
        Fail("three workers wrote other bytes than one", One);
    return 0;
}
