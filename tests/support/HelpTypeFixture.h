#pragma once

#include "console/Holders.h"
#include "platform/NameCollation.h"
#include "support/TestSupport.h"
#include "support/WriterCalls.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace typestest {

/// A registered unit "U" of a recording project with the probe templates, and a tokenizer
/// per parsed declaration, so that a type's Parse can be driven directly.
struct TTypeFixture {
    TTypeFixture()
    {
        testsupport::SetDefaultOptions(Project);
        testsupport::AddProbeTemplates(Project);
        Unit = new THelpUnit(&Project);
        Unit->FUnitName = "U";
        Project.FUnits.Add(Unit->FUnitName, Unit);
    }

    /// Parses one declaration that starts with the type's name (LF written as CR LF) into
    /// Into, or into a new type of the unit, and registers the type under its name.
    THelpType* Parse(const std::string& Source, THelpType* Into = nullptr)
    {
        Texts.push_back(testsupport::Crlf(Source));
        Parser = std::make_unique<TmPasParser>();
        Parser->SetText(Texts.back().c_str());
        Parser->NextNonJunk();
        THelpType* Type = Into ? Into : new THelpType(Unit);
        Type->FTypeName = Parser->GetText();
        Unit->FTypes.Add(Type->FTypeName, Type);
        Reader = std::make_unique<TUnitReader>(*Unit, Project.ReadOptions(*Unit));
        TTypeReader(*Reader).Parse(*Type, *Parser);
        return Type;
    }

    /// What the caller of Parse reads next: the text from the scan position on.
    std::string Rest() const { return Texts.back().substr(static_cast<size_t>(Parser->FRunPos)); }

    /// Scans the rest of the text; true when every bracket opened was closed once.
    bool BracketsBalanceAtEnd()
    {
        while (Parser->Kind() != tokEndOfText)
            Parser->Next();
        return Parser->FRoundCount == 0 && Parser->FSquareCount == 0;
    }

    testsupport::TRecordingProject Project;
    THelpUnit* Unit = nullptr;
    std::deque<std::string> Texts;
    std::unique_ptr<TmPasParser> Parser;
    std::unique_ptr<TUnitReader> Reader;
};

/// The probe templates, with some replaced by shorter ones (the probe set has no way to
/// replace one of its templates once added).
inline void AddTemplates(THelpProject& Project, const std::map<std::string, TLineList>& Replaced)
{
    std::map<std::string, TLineList> ByKey;
    for (const auto& Entry : Replaced)
        ByKey[UpperCase(Entry.first)] = Entry.second;
    testsupport::TRecordingProject Probes;
    testsupport::AddProbeTemplates(Probes);
    for (const auto& Entry : Probes.FTemplates) {
        auto It = ByKey.find(Entry.first);
        Project.AddTemplate(Entry.first, It == ByKey.end() ? *Entry.second : It->second);
    }
}

/// The closing credit paragraph as the base WriteTopic writes it.
inline std::string Credit()
{
    testsupport::TRecordingProject Project;
    std::string Text;
    class TStringFile : public TTextFile {
    public:
        explicit TStringFile(std::string& Out) : FOut(Out) {}
        void Write(const char* Data, size_t Size) override { FOut.append(Data, Size); }
        void Close() override {}
        void Discard() override {}

    private:
        std::string& FOut;
    } File(Text);
    THelpItem Item(&Project);
    WriteCredit(Item, File);
    return Text;
}

/// Text with every credit paragraph replaced by "[credit]" and its line end.
inline std::string MarkCredits(std::string Text)
{
    const std::string C = Credit();
    if (C.empty())
        return Text;
    for (size_t At = Text.find(C); At != std::string::npos; At = Text.find(C, At))
        Text.replace(At, C.size(), "[credit]\r\n");
    return Text;
}

/// The part of Text from the first line that starts with From up to (without) the first
/// later line that starts with To; empty when From is missing.
inline std::string Section(const std::string& Text, const std::string& From, const std::string& To)
{
    size_t Begin = Text.find("\n" + From);
    if (Begin == std::string::npos)
        return std::string();
    ++Begin;
    size_t End = Text.find("\n" + To, Begin);
    return Text.substr(Begin, End == std::string::npos ? std::string::npos : End + 1 - Begin);
}

/// Writes the files into a fresh folder, adds every ".PAS" among them as a unit in the
/// given order, builds "OUT" and returns the RTF with the credits marked.
inline std::string BuildUnits(const std::vector<std::pair<std::string, std::string>>& Files,
                              const std::map<std::string, TLineList>& Replaced = {},
                              testsupport::TRecordingProject* Into = nullptr)
{
    testsupport::TempDir D;
    testsupport::ScopedChdir C(D.Path());
    testsupport::TRecordingProject Own;
    testsupport::TRecordingProject& P = Into ? *Into : Own;
    testsupport::SetDefaultOptions(P);
    AddTemplates(P, Replaced);
    for (const auto& F : Files)
        D.Write(F.first, F.second);
    for (const auto& F : Files)
        if (F.first.size() > 4 && F.first.compare(F.first.size() - 4, 4, ".PAS") == 0)
            P.AddUnit(F.first);
    P.Build("OUT");
    return MarkCredits(D.Read("OUT.RTF"));
}

} // namespace typestest
