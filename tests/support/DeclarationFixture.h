#pragma once

#include "console/Holders.h"
#include "platform/ProductInfo.h"
#include "support/TestSupport.h"
#include "support/WriterCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace memberstest {

/// A unit of a recording project, with a tokenizer over one declaration text, so that a
/// declaration's reader can be driven directly and its topic written to a real file.
struct TDeclarationFixture {
    TDeclarationFixture()
    {
        testsupport::SetDefaultOptions(Project);
        testsupport::AddProbeTemplates(Project);
        Unit = new THelpUnit(&Project);
        Unit->FUnitName = "GEOM";
        Project.FUnits.Add(Unit->FUnitName, Unit);
    }

    /// Sets the tokenizer on Source (LF written as CR LF) and moves it with Next until the
    /// first token whose text is Name is current.
    void Start(const std::string& Source, const std::string& Name)
    {
        Text = testsupport::Crlf(Source);
        Parser = std::make_unique<TmPasParser>();
        Parser->SetText(Text.c_str());
        do
            Parser->Next();
        while (Parser->GetText() != Name && Parser->Kind() != tokEndOfText);
        ASSERT_EQ(Name, Parser->GetText());
    }

    /// A reader of the unit with the project's options as they are now.
    TUnitReader& Reader()
    {
        UnitReader = std::make_unique<TUnitReader>(*Unit, Project.ReadOptions(*Unit));
        return *UnitReader;
    }

    /// What the caller of Parse reads next: the text from the scan position on.
    std::string Rest() const { return Text.substr(static_cast<size_t>(Parser->FRunPos)); }

    /// Scans the rest of the text; true when every bracket opened was closed once.
    bool BracketsBalanceAtEnd()
    {
        while (Parser->Kind() != tokEndOfText)
            Parser->Next();
        return Parser->FRoundCount == 0 && Parser->FSquareCount == 0;
    }

    /// The text Item's WriteTopic writes to a fresh file.
    std::string Topic(THelpItem& Item)
    {
        testsupport::TempDir D;
        {
            std::unique_ptr<TTextFile> F = FileSystem().CreateTextFile(D.Path() + "TOPIC.RTF");
            WriteTopic(Item, *F);
            F->Close();
        }
        return D.Read("TOPIC.RTF");
    }

    testsupport::TRecordingProject Project;
    THelpUnit* Unit = nullptr;
    std::string Text;
    std::unique_ptr<TmPasParser> Parser;
    std::unique_ptr<TUnitReader> UnitReader;
};

/// The RTF file that AddUnit and Build write for one unit file U.PAS with Source (LF
/// written as CR LF), with the probe templates, read the specified way or the Extended way.
inline std::string BuildUnit(const std::string& Source, bool Extended = false)
{
    testsupport::TempDir D;
    testsupport::ScopedChdir C(D.Path());
    D.Write("U.PAS", testsupport::Crlf(Source));
    testsupport::TRecordingProject P;
    testsupport::SetDefaultOptions(P);
    P.FOptions.Extended = Extended;
    testsupport::AddProbeTemplates(P);
    P.AddUnit("U.PAS");
    P.Build("OUT");
    return D.Read("OUT.RTF");
}

/// The lines of the topic in Rtf whose first line is Head, up to its credit paragraph;
/// empty when no such topic was written.
inline std::string TopicBlock(const std::string& Rtf, const std::string& Head)
{
    const size_t Start = Rtf.find(Head + "\r\n");
    if (Start == std::string::npos)
        return std::string();
    const size_t End = Rtf.find("\\par\r\n\\s2 ", Start);
    return Rtf.substr(Start, End == std::string::npos ? std::string::npos : End - Start);
}

/// The credit paragraph that closes every topic.
inline std::string Credit()
{
    return std::string("\\par\r\n\\s2 \\par ") + ProductInfo::CreditText + " \\par\\pard\\plain\r\n";
}

} // namespace memberstest
